#pragma once
// What the options dialog accepts for its numbers, with its words for a value it refuses. Every
// front end checks the options it sets with these, so that a value one of them refuses the
// other refuses too, in the same words.

#include "platform/text/text.h"

#include <cstdint>
#include <optional>

inline constexpr int32_t kMinDecimals = -9;
inline constexpr int32_t kMaxDecimals = 16;

// A number box's range, both ends included.
struct OptionRange {
    double min;
    double max;
};
// Tip and sales tax are typed as percentages; the exchange rate as it is stored.
inline constexpr OptionRange kTipPercentRange{0.0, 999999999999.0};
inline constexpr OptionRange kTaxPercentRange{0.0, 100.0};
inline constexpr OptionRange kExchangeRateRange{0.0, 99999999999.0};

// "Please enter an integer between -9 and 16." for a precision outside the range; nothing for
// one inside it.
std::optional<Text> DecimalsRefusal(int32_t decimals);
// The range's message for a value outside it, or for no number at all; nothing for one inside.
std::optional<Text> NumberRefusal(std::optional<double> value, OptionRange range);
// What "1/FX" makes of the rate: its reciprocal, or 1 for a rate of 0 or less.
double InvertedExchangeRate(double rate);
// A number of an option as the dialog shows it: up to 15 significant digits.
Text OptionNumberText(double value);
