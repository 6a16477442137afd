#include "display/alternate.h"

#include "display/angles.h"
#include "display/binary_digits.h"
#include "display/engineering.h"
#include "display/inches.h"
#include "display/numeric.h"
#include "display/period.h"
#include "display/value_text.h"
#include "platform/oledate/oledate.h"
#include "platform/text/format.h"

#include <array>
#include <cmath>

namespace {

constexpr int kTurnsFixedUpTo = 6; // decimal exponent
constexpr double kDaysPerYear = 365.2425;
constexpr double kYearOfDayZero = 1900;

struct Subject {
    double value;
    int decimals;
    int exponent; // DecimalExponent(value)
};

using Writer = Text (*)(const Subject&);

Text WriteDecimal(const Subject& s) {
    // Small values switch to engineering form below 10^-(decimals-1); large ones never get
    // here (see FormatAlternate).
    if (std::fabs(s.value) >= std::pow(10.0, 1 - s.decimals)) {
        return FormatText(u"%01.*f", s.decimals, s.value);
    }
    return FormatEngineering(s.value, s.decimals);
}

Text WriteScientific(const Subject& s) {
    return FormatText(u"%01.*e", s.decimals, s.value);
}

Text WriteEngineering(const Subject& s) {
    return FormatEngineering(s.value, s.decimals);
}

Text WriteTimeOfDay(const Subject& s) {
    SystemTime time;
    if (!VariantTimeToSystemTime(s.value - std::trunc(s.value), time)) {
        return {};
    }
    return FormatDefaultTime(time);
}

Text WriteLongDate(const Subject& s) {
    SystemTime time;
    if (VariantTimeToSystemTime(s.value, time)) {
        return FormatLongDate(time);
    }
    const double year = s.value / kDaysPerYear + kYearOfDayZero;
    if (s.exponent > kFixedNotationMaxExponent) {
        return FormatText(u"Year: %s", FormatEngineering(year, 3));
    }
    return FormatText(u"Year: %01.0f", year);
}

Text WriteHexadecimal(const Subject& s) {
    return FormatText(u"&h%08lX&", static_cast<uint32_t>(ClampToInt32(s.value)));
}

Text WritePeriod(const Subject& s) {
    return FormatPeriod(s.value, s.decimals);
}

Text WriteNone(const Subject&) {
    return {};
}

Text WriteTurnsDegMinSec(const Subject& s) {
    constexpr int kTurnsSecondsDecimals = 2;
    const AngleParts parts = SplitAngleShown(
        s.value, SplitAngle(s.value).turns == 0 ? s.decimals : kTurnsSecondsDecimals);
    if (parts.turns == 0) {
        return FormatText(u"%0.0fDeg %0.0fMin %sSec", parts.degrees, parts.minutes,
                          FormatAlternate(parts.seconds, kAltDecimal, s.decimals));
    }
    const Text turns = DecimalExponent(parts.turns) <= kTurnsFixedUpTo
                           ? FormatText(u"%0.0f", parts.turns)
                           : FormatEngineering(parts.turns, 1);
    const DisplayOptions twoDecimals{.decimals = kTurnsSecondsDecimals,
                                     .displayFormat = static_cast<int>(DisplayFormat::Decimal)};
    return FormatText(u"%sRtn %0.0fDeg %0.0fMin %sSec", turns, parts.degrees, parts.minutes,
                      FormatValueText(parts.seconds, twoDecimals));
}

Text WriteBinary32(const Subject& s) {
    return FormatBinaryDigits(s.value, 8, u"");
}
Text WriteBinary16(const Subject& s) {
    return FormatBinaryDigits(s.value, 4, u" ");
}
Text WriteBinary8(const Subject& s) {
    return FormatBinaryDigits(s.value, 2, u" ");
}

Text WriteInches(const Subject& s) {
    return FormatInches(s.value);
}

// Four bytes of the unsigned 32-bit value, most significant first, as characters between
// double quotes; a byte that is 0 or beyond ASCII shows as a blank.
Text WriteFourChars(const Subject& s) {
    constexpr uint32_t kLastAscii = 127;
    const uint32_t bits = ToUnsigned32(s.value);
    Text text = u"\"";
    for (int shift = 24; shift >= 0; shift -= 8) {
        const uint32_t byte = (bits >> shift) & 0xFFu;
        text += byte == 0 || byte > kLastAscii ? u' ' : static_cast<char16_t>(byte);
    }
    return text + u"\"";
}

constexpr std::array<Writer, kAlternateKindCount> kWriters = {
    WriteDecimal,     WriteScientific,     WriteEngineering, WriteTimeOfDay, WriteLongDate,
    WriteHexadecimal, WritePeriod,         WritePeriod,      WritePeriod,    WritePeriod,
    WriteNone,        WriteTurnsDegMinSec, WriteBinary32,    WriteBinary16,  WriteBinary8,
    WriteInches,      WriteFourChars,
};

} // namespace

Text FormatAlternate(double value, int kind, int decimals) {
    if (kind < 0 || kind >= kAlternateKindCount) {
        return {};
    }
    const Subject subject{value, ClampDecimals(decimals), DecimalExponent(value)};
    // Numbers too large for fixed notation show in scientific form instead.
    if (subject.exponent > kFixedNotationMaxExponent &&
        (kind == kAltDecimal || kind == kAltInches)) {
        kind = kAltScientific;
    }
    return kWriters[static_cast<size_t>(kind)](subject);
}
