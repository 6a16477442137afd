#include "engine/option_limits.h"

#include <cstdio>

std::optional<Text> DecimalsRefusal(int32_t decimals) {
    if (decimals >= kMinDecimals && decimals <= kMaxDecimals) {
        return std::nullopt;
    }
    return u"Please enter an integer between " + OptionNumberText(kMinDecimals) + u" and " +
           OptionNumberText(kMaxDecimals) + u".";
}

std::optional<Text> NumberRefusal(std::optional<double> value, OptionRange range) {
    if (value && *value >= range.min && *value <= range.max) {
        return std::nullopt;
    }
    return u"Please enter a number between " + OptionNumberText(range.min) + u" and " +
           OptionNumberText(range.max) + u".";
}

double InvertedExchangeRate(double rate) {
    return rate > 0 ? 1.0 / rate : 1.0;
}

Text OptionNumberText(double value) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.15g", value);
    return TextFromUtf8(digits);
}
