// The options record carries the eight graduated rate schedules: empty when new, the first three
// filled by the defaults, and copied with the record.

#include "calculation/tax_schedule.h"
#include "engine/options_setting.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(OptionsRateSchedules, NewOptionsHaveEightEmptySchedules) {
    const COptionsSetting options;
    ASSERT_EQ(options.rateSchedules.size(), 8u);
    for (const CTax& schedule : options.rateSchedules) {
        for (const TaxBracket& bracket : schedule.brackets) {
            EXPECT_EQ(bracket.rate, 0.0);
            EXPECT_EQ(bracket.ceiling, std::numeric_limits<double>::max());
        }
    }
}

TEST(OptionsRateSchedules, LoadingTheDefaultsFillsTheFirstThreeOnly) {
    COptionsSetting options;
    options.LoadDefaultRateSchedules();
    EXPECT_EQ(options.rateSchedules[0].brackets[4].rate, 0.40);
    EXPECT_EQ(options.rateSchedules[1].brackets[0].ceiling, 75000.0);
    EXPECT_EQ(options.rateSchedules[2].brackets[1].rate, 0.15);
    for (std::size_t s = 3; s < 8; ++s) {
        for (const TaxBracket& bracket : options.rateSchedules[s].brackets) {
            EXPECT_EQ(bracket.rate, 0.0) << s;
            EXPECT_EQ(bracket.ceiling, std::numeric_limits<double>::max()) << s;
        }
    }
}

TEST(OptionsRateSchedules, ACopyCarriesTheSchedulesAndIsIndependent) {
    COptionsSetting options;
    options.LoadDefaultRateSchedules();
    COptionsSetting copy = options;
    EXPECT_EQ(copy.rateSchedules[0].brackets[1].rate, 0.10);
    EXPECT_EQ(copy.rateSchedules[2].brackets[0].ceiling, 5000.0);
    copy.rateSchedules[7].brackets[9] = {0.5, 12.0};
    EXPECT_EQ(options.rateSchedules[7].brackets[9].rate, 0.0);

    COptionsSetting assigned;
    assigned = copy;
    EXPECT_EQ(assigned.rateSchedules[7].brackets[9].ceiling, 12.0);
}

} // namespace
