#include "display/value_text.h"

#include "display/angles.h"
#include "display/binary_digits.h"
#include "display/date_literal.h"
#include "display/days_hms.h"
#include "display/engineering.h"
#include "display/inches.h"
#include "display/numeric.h"
#include "platform/oledate/oledate.h"
#include "platform/text/format.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kExponentPrecision = 15;
constexpr double kGenTimeDateAbove = 4000.0;
constexpr double kGenTimeDhmsAbove = 0.0011574074074074073; // 100 seconds in days
constexpr int kMinScaleDecimals = -9;

struct Subject {
    double value;
    int decimals; // 0 .. 15
    int exponent; // DecimalExponent(value)
    double scale; // applied to fixed-notation numbers
    int angleMode;
};

// A negative decimals setting shows no decimals and writes the number in units of
// 10^-decimals (-3 shows thousands): the value is scaled by 10^decimals. Settings below the
// dialog's -9 scale as -9.
double ScaleOfDecimals(int decimals) {
    return decimals < 0 ? std::pow(10.0, std::max(decimals, kMinScaleDecimals)) : 1.0;
}

Text WriteFixed(const Subject& s) {
    return FormatText(u"%01.*f", s.decimals, s.value * s.scale);
}

Text WriteScientific(const Subject& s) {
    return FormatText(u"%01.*e", s.decimals, s.value);
}

Text WriteDateTime(const Subject& s) {
    SystemTime time;
    if (VariantTimeToSystemTime(s.value, time)) {
        return FormatDateLiteral(time);
    }
    if (s.exponent > kFixedNotationMaxExponent) {
        return FormatText(u"%01.*e", kExponentPrecision, s.value);
    }
    return WriteFixed(s);
}

Text WriteHexadecimal(const Subject& s) {
    constexpr uint32_t kFourDigitsUpTo = 65535;
    const auto bits = static_cast<uint32_t>(ClampToInt32(s.value));
    return FormatText(bits > kFourDigitsUpTo ? u"&h%08lX&" : u"&h%04lX&", bits);
}

struct TimeUnit {
    const char16_t* function;
    double perDay;
};
constexpr std::array<TimeUnit, 4> kTimeUnits = {{
    {u"Sec", 86400},
    {u"Min", 1440},
    {u"Hr", 24},
    {u"Day", 1},
}};

Text WriteTimeUnit(const Subject& s, const TimeUnit& unit) {
    const double amount = s.value * unit.perDay;
    if (s.exponent > kFixedNotationMaxExponent) {
        return FormatText(u"%s(%01.*e)", unit.function, kExponentPrecision, amount);
    }
    return FormatText(u"%s(%01.*f)", unit.function, s.decimals, amount * s.scale);
}

Text WriteRtnDegMinSec(const Subject& s) {
    const AngleParts parts = SplitAngleShown(AngleInDegrees(s.value, s.angleMode), s.decimals);
    const DisplayOptions secondsOptions{.decimals = s.decimals,
                                        .displayFormat = static_cast<int>(DisplayFormat::Decimal)};
    return FormatText(
        DecimalExponent(parts.turns) > kFixedNotationMaxExponent ? u"RDMS(%0.15e, %0.0f, %0.0f, %s)"
                                                                 : u"RDMS(%0.0f, %0.0f, %0.0f, %s)",
        parts.turns, parts.degrees, parts.minutes, FormatValueText(parts.seconds, secondsOptions));
}

struct BinaryCall {
    const char16_t* function;
    int nibbles;
};
constexpr std::array<BinaryCall, 3> kBinaryCalls = {{
    {u"Bin", 8},
    {u"Bin16", 4},
    {u"Bin8", 2},
}};

Text WriteBinary(const Subject& s, const BinaryCall& call) {
    return FormatText(u"%s(%s)", call.function, FormatBinaryDigits(s.value, call.nibbles, u","));
}

// Gen Time stands for the format that suits the magnitude; formats with fixed notation only
// take the scientific form for numbers too large for it.
DisplayFormat EffectiveFormat(DisplayFormat format, const Subject& s) {
    const double magnitude = std::fabs(s.value);
    if (format == DisplayFormat::GenTime) {
        if (magnitude > kGenTimeDateAbove) {
            return DisplayFormat::DateTime;
        }
        return magnitude > kGenTimeDhmsAbove ? DisplayFormat::DaysHMS : DisplayFormat::Seconds;
    }
    if (s.exponent > kFixedNotationMaxExponent &&
        (format == DisplayFormat::Decimal || format == DisplayFormat::Inches)) {
        return DisplayFormat::Scientific;
    }
    return format;
}

size_t Offset(DisplayFormat format, DisplayFormat first) {
    return static_cast<size_t>(static_cast<int>(format) - static_cast<int>(first));
}

} // namespace

Text FormatValueText(double value, const DisplayOptions& options) {
    if (options.displayFormat < 0 || options.displayFormat >= kDisplayFormatCount) {
        return {};
    }
    const Subject s{value, ClampDecimals(options.decimals), DecimalExponent(value),
                    ScaleOfDecimals(options.decimals), options.angleMode};
    const DisplayFormat format =
        EffectiveFormat(static_cast<DisplayFormat>(options.displayFormat), s);
    switch (format) {
    case DisplayFormat::Decimal:
        return WriteFixed(s);
    case DisplayFormat::Scientific:
        return WriteScientific(s);
    case DisplayFormat::Engineering:
        return FormatEngineering(s.value, s.decimals);
    case DisplayFormat::DaysHMS:
        return FormatDaysHms(s.value, s.decimals);
    case DisplayFormat::DateTime:
        return WriteDateTime(s);
    case DisplayFormat::Hexadecimal:
        return WriteHexadecimal(s);
    case DisplayFormat::Seconds:
    case DisplayFormat::Minutes:
    case DisplayFormat::Hours:
    case DisplayFormat::Days:
        return WriteTimeUnit(s, kTimeUnits[Offset(format, DisplayFormat::Seconds)]);
    case DisplayFormat::RtnDegMinSec:
        return WriteRtnDegMinSec(s);
    case DisplayFormat::Binary32:
    case DisplayFormat::Binary16:
    case DisplayFormat::Binary8:
        return WriteBinary(s, kBinaryCalls[Offset(format, DisplayFormat::Binary32)]);
    case DisplayFormat::Inches:
        return FormatInches(s.value);
    case DisplayFormat::GenTime: // resolved by EffectiveFormat
        break;
    }
    return {};
}
