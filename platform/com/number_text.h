#pragma once
// Numbers as automation conversion reads and writes them (US English, locale-independent).

#include "platform/com/types.h"
#include "platform/text/text.h"

#include <cstdint>
#include <optional>

struct ParsedNumber {
    double value = 0.0;
    // Set for "&H" and "&O" texts: the 32 bits written. `value` then holds them as a signed
    // 32-bit number; a 16-bit target reads up to four hex digits' worth as a signed 16-bit one.
    std::optional<uint32_t> radixBits;
};

// Accepts blanks around [sign] digits [. digits] [E [sign] digits], or "&H" hex / "&O" octal
// digits (up to 32 bits). No thousands separators, currency signs or parentheses.
// Fails with DISP_E_TYPEMISMATCH, or DISP_E_OVERFLOW when the number is too large.
HRESULT ParseNumberText(TextView text, ParsedNumber& out);

// The shortest text with at most `significantDigits` digits, in plain notation unless the
// exponent is below -4 or reaches `significantDigits`: "0.1", "1E+20", "1E-05".
// Infinities and NaNs are written as the device's runtime does: "1.#INF", "-1.#IND".
Text FormatRealText(double value, int significantDigits);
Text FormatFloatText(float value); // seven significant digits

// The decimal digits of a whole number, "-" first when it is negative, into `out` (room for
// kIntegerTextMax characters); returns how many were written.
constexpr size_t kIntegerTextMax = 11;
size_t FormatIntegerText(int32_t value, OLECHAR* out);

// A currency amount (scaled by 10000) with up to four decimals: "1.5", "-0.0001".
Text FormatCurrencyText(int64_t scaled);

// Exactly "True" or "False" in any case, blanks around allowed.
std::optional<bool> ParseBoolText(TextView text);
