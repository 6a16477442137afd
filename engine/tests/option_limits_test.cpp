// The options dialog's limits and its words for a value it refuses, which every front end uses.

#include "engine/option_limits.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(OptionLimits, DecimalsFromMinusNineToSixteen) {
    EXPECT_EQ(DecimalsRefusal(-9), std::nullopt);
    EXPECT_EQ(DecimalsRefusal(16), std::nullopt);
    EXPECT_EQ(DecimalsRefusal(17), u"Please enter an integer between -9 and 16.");
    EXPECT_EQ(DecimalsRefusal(-10), u"Please enter an integer between -9 and 16.");
}

TEST(OptionLimits, NumbersWithinTheirBoxesRange) {
    const struct {
        std::optional<double> value;
        OptionRange range;
        const char16_t* refusal; // null when taken
    } cases[] = {
        {0.0, kTaxPercentRange, nullptr},
        {100.0, kTaxPercentRange, nullptr},
        {100.01, kTaxPercentRange, u"Please enter a number between 0 and 100."},
        {-0.5, kTipPercentRange, u"Please enter a number between 0 and 999999999999."},
        {999999999999.0, kTipPercentRange, nullptr},
        {1e11, kExchangeRateRange, u"Please enter a number between 0 and 99999999999."},
        {std::nullopt, kExchangeRateRange, u"Please enter a number between 0 and 99999999999."},
        {std::numeric_limits<double>::quiet_NaN(), kTaxPercentRange,
         u"Please enter a number between 0 and 100."},
    };
    for (const auto& c : cases) {
        const std::optional<Text> refusal = NumberRefusal(c.value, c.range);
        if (c.refusal == nullptr) {
            EXPECT_EQ(refusal, std::nullopt) << c.value.value_or(-1);
        } else {
            EXPECT_EQ(refusal, Text(c.refusal)) << c.value.value_or(-1);
        }
    }
}

// 1/FX: the reciprocal, or 1 for a rate of 0 or less.
TEST(OptionLimits, InvertedExchangeRate) {
    EXPECT_DOUBLE_EQ(InvertedExchangeRate(4.0), 0.25);
    EXPECT_DOUBLE_EQ(InvertedExchangeRate(0.0), 1.0);
    EXPECT_DOUBLE_EQ(InvertedExchangeRate(-2.0), 1.0);
}

} // namespace
