// Real numbers to text. std::to_chars gives the correctly rounded digits of the exact binary
// value but breaks exact ties to even; ties are recognised from the binary value itself and
// then rounded away from zero by hand, from the one extra digit (a 5) that makes them exact.

#include "platform/text/format_real.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kDefaultPrecision = 6;
constexpr size_t kExponentDigits = 3;
constexpr int kLowestFixedExponent = -4; // "%g" below this writes an exponent

// Appends to a buffer the caller has sized.
class CharWriter {
public:
    explicit CharWriter(char* first) : first_(first), next_(first) {}
    void Put(char c) { *next_++ = c; }
    void Put(std::string_view s) { next_ = std::copy(s.begin(), s.end(), next_); }
    void Repeat(char c, size_t count) { next_ = std::fill_n(next_, count, c); }
    // "%g" without '#': trailing zeros of the fraction go, and the point if nothing follows it.
    void TrimFraction() {
        while (next_[-1] == '0') {
            --next_;
        }
        if (next_[-1] == '.') {
            --next_;
        }
    }
    std::string_view Written() const { return {first_, static_cast<size_t>(next_ - first_)}; }

private:
    char* first_;
    char* next_;
};

// x > 0 as mantissa * 2^exponent with an odd mantissa.
struct BinaryValue {
    uint64_t mantissa;
    int exponent;
};

BinaryValue Decompose(double x) {
    constexpr int kFractionBits = 52;
    constexpr int kDenormalExponent = -1074;
    const auto bits = std::bit_cast<uint64_t>(x);
    const auto field = static_cast<int>(bits >> kFractionBits);
    uint64_t mantissa = bits & ((uint64_t{1} << kFractionBits) - 1);
    int exponent = kDenormalExponent;
    if (field != 0) {
        mantissa |= uint64_t{1} << kFractionBits;
        exponent = field + kDenormalExponent - 1;
    }
    const int zeros = std::countr_zero(mantissa);
    return {mantissa >> zeros, exponent + zeros};
}

// True when x * 10^place lies exactly halfway between two integers, i.e. rounding x to `place`
// digits after the point (a negative place: left of it) is a tie. x * 10^place is
// mantissa * 5^place * 2^(exponent + place): for place >= 0 the odd factor is mantissa * 5^place,
// so a half needs exponent + place == -1; for place < 0, 5^-place must also divide the mantissa.
bool IsHalfwayAt(double x, int place) {
    if (x == 0) {
        return false;
    }
    const BinaryValue v = Decompose(x);
    if (v.exponent + place != -1) {
        return false;
    }
    uint64_t divisor = 1;
    for (int i = place; i < 0; ++i) {
        if (divisor > v.mantissa / 5) {
            return false;
        }
        divisor *= 5;
    }
    return v.mantissa % divisor == 0;
}

// Adds one unit in the last digit of text (stepping over a '.'); true when the carry ran out
// of the front, which leaves every digit '0'.
bool IncrementLastDigit(char* first, char* last) {
    while (last != first) {
        char& c = *--last;
        if (c == '.') {
            continue;
        }
        if (c != '9') {
            ++c;
            return false;
        }
        c = '0';
    }
    return true;
}

// "%f" digits of x into [first, last): room for a carry digit in front, the integer digits,
// the point and precision + 1 digits. In a tie the digits one place further are exact and end
// in that 5: it is dropped (with a point left bare before it) and the rest rounded up.
std::string_view Fixed(double x, int precision, bool alternate, char* first, char* last) {
    const bool tie = IsHalfwayAt(x, precision);
    char* begin = first + 1;
    char* end =
        std::to_chars(begin, last, x, std::chars_format::fixed, precision + (tie ? 1 : 0)).ptr;
    if (tie) {
        end -= precision == 0 ? 2 : 1;
        if (IncrementLastDigit(begin, end)) {
            *--begin = '1';
        }
    }
    if (alternate && precision == 0) {
        *end++ = '.';
    }
    return {begin, static_cast<size_t>(end - begin)};
}

// "%e" digits of x: the mantissa ("d" or "d.ddd") and the decimal exponent.
struct Scientific {
    std::string_view mantissa;
    int exponent;
};

Scientific ToScientific(double x, int precision, char* first, char* last) {
    const auto convert = [&](int digits) {
        const char* end = std::to_chars(first, last, x, std::chars_format::scientific, digits).ptr;
        const char* e = std::find(static_cast<const char*>(first), end, 'e');
        int exponent = 0;
        std::from_chars(e + 2, end, exponent);
        return Scientific{{first, static_cast<size_t>(e - first)},
                          e[1] == '-' ? -exponent : exponent};
    };
    Scientific s = convert(precision);
    // When rounding carried into a new leading digit (9.96 -> 1.0e+001) the exponent is one
    // above the value's own and the test looks one place too far left, where no tie can lie;
    // a tie at the right place was rounded up by that carry already.
    if (!IsHalfwayAt(x, precision - s.exponent)) {
        return s;
    }
    s = convert(precision + 1);
    char* end = first + s.mantissa.size();
    const bool carried = IncrementLastDigit(first, end - 1);
    if (carried) {
        first[0] = '1';
        ++s.exponent;
    }
    s.mantissa = {first, s.mantissa.size() - (precision == 0 ? 2 : 1)};
    return s;
}

void PutExponent(CharWriter& out, bool upper, int exponent) {
    out.Put(upper ? 'E' : 'e');
    out.Put(exponent < 0 ? '-' : '+');
    std::array<char, 8> digits{};
    const char* end = std::to_chars(digits.begin(), digits.end(), std::abs(exponent)).ptr;
    const auto count = static_cast<size_t>(end - digits.begin());
    out.Repeat('0', kExponentDigits - std::min(count, kExponentDigits));
    out.Put({digits.data(), count});
}

void PutExponentForm(CharWriter& out, const Scientific& s, bool upper, bool alternate, bool trim) {
    out.Put(s.mantissa);
    if (alternate && s.mantissa.size() == 1) {
        out.Put('.');
    } else if (trim && s.mantissa.size() > 1) {
        out.TrimFraction();
    }
    PutExponent(out, upper, s.exponent);
}

// "%g": precision significant digits, in fixed form when the exponent of the rounded value
// lies in [-4, precision), else in exponent form; trailing zeros go unless '#'.
void PutGeneral(CharWriter& out, const Scientific& s, int digits, bool upper, bool alternate) {
    if (s.exponent < kLowestFixedExponent || s.exponent >= digits) {
        PutExponentForm(out, s, upper, alternate, !alternate);
        return;
    }
    const std::string_view lead = s.mantissa.substr(0, 1);
    const std::string_view rest = s.mantissa.size() > 2 ? s.mantissa.substr(2) : std::string_view{};
    if (s.exponent >= 0) {
        const auto whole = static_cast<size_t>(s.exponent);
        out.Put(lead);
        out.Put(rest.substr(0, whole));
        out.Put('.');
        out.Put(rest.substr(whole));
    } else {
        out.Put("0.");
        out.Repeat('0', static_cast<size_t>(-s.exponent - 1));
        out.Put(lead);
        out.Put(rest);
    }
    if (!alternate) {
        out.TrimFraction();
    }
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string_view FormatRealMagnitude(double magnitude, const RealLayout& layout,
                                     ScratchChars& scratch) {
    const int precision = layout.precision < 0 ? kDefaultPrecision : layout.precision;
    const auto room = static_cast<size_t>(precision);
    const char conversion = Lower(layout.conversion);
    const bool upper = layout.conversion != conversion;
    if (conversion == 'f') {
        // Integer digits: at most 17 below 1e17, at most 309 for any double.
        const size_t whole = magnitude < 1e17 ? 17 : 309;
        const size_t size = whole + room + 4; // carry, point, extra tie digit, '#' point
        char* first = scratch.Reserve(size);
        return Fixed(magnitude, precision, layout.alternate, first, first + size);
    }
    // The digits are converted in the front half, the text is laid out in the back half; each
    // holds "d." with precision + 1 digits and "e-324".
    const size_t half = room + 16;
    char* first = scratch.Reserve(2 * half);
    CharWriter out(first + half);
    if (conversion == 'e') {
        const Scientific s = ToScientific(magnitude, precision, first, first + half);
        PutExponentForm(out, s, upper, layout.alternate, false);
    } else {
        const int digits = std::max(precision, 1);
        const Scientific s = ToScientific(magnitude, digits - 1, first, first + half);
        PutGeneral(out, s, digits, upper, layout.alternate);
    }
    return out.Written();
}
