#include "platform/com/number_text.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <iterator>
#include <string>
#include <system_error>

namespace {

bool IsBlank(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}
bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

TextView TrimBlanks(TextView text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

int DigitValue(char16_t c, int radix) {
    int value = radix;
    if (IsDigit(c)) {
        value = c - u'0';
    } else if (c >= u'a' && c <= u'f') {
        value = c - u'a' + 10;
    } else if (c >= u'A' && c <= u'F') {
        value = c - u'A' + 10;
    }
    return value < radix ? value : -1;
}

HRESULT ParseRadixDigits(TextView digits, int radix, ParsedNumber& out) {
    if (digits.empty()) {
        return DISP_E_TYPEMISMATCH;
    }
    uint64_t bits = 0;
    bool tooLarge = false;
    for (const char16_t c : digits) {
        const int digit = DigitValue(c, radix);
        if (digit < 0) {
            return DISP_E_TYPEMISMATCH;
        }
        bits = bits * static_cast<unsigned>(radix) + static_cast<unsigned>(digit);
        if (bits > UINT32_MAX) {
            tooLarge = true;
            bits = UINT32_MAX; // keep validating the remaining characters
        }
    }
    if (tooLarge) {
        return DISP_E_OVERFLOW;
    }
    out.radixBits = static_cast<uint32_t>(bits);
    out.value = static_cast<int32_t>(static_cast<uint32_t>(bits));
    return S_OK;
}

// The decimal grammar, copied into ASCII for from_chars. `magnitude` is the power of ten of the
// leading nonzero digit, so an out-of-range result can be told apart as overflow or underflow.
struct DecimalText {
    std::string ascii;
    long magnitude = 0;
    bool negative = false;
};

bool ScanDigits(TextView text, size_t& pos, std::string& ascii) {
    const size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos])) {
        ascii.push_back(static_cast<char>(text[pos]));
        ++pos;
    }
    return pos > start;
}

bool ScanDecimal(TextView text, DecimalText& out) {
    size_t pos = 0;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        out.negative = text[pos] == u'-';
        ++pos;
    }
    const size_t integerStart = pos;
    const bool hasInteger = ScanDigits(text, pos, out.ascii);
    const size_t integerEnd = pos;
    bool hasFraction = false;
    size_t fractionStart = pos;
    if (pos < text.size() && text[pos] == u'.') {
        out.ascii.push_back('.');
        fractionStart = ++pos;
        hasFraction = ScanDigits(text, pos, out.ascii);
    }
    if (!hasInteger && !hasFraction) {
        return false;
    }
    long exponent = 0;
    if (pos < text.size() && (text[pos] == u'e' || text[pos] == u'E')) {
        out.ascii.push_back('e');
        ++pos;
        bool negativeExponent = false;
        if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
            negativeExponent = text[pos] == u'-';
            out.ascii.push_back(static_cast<char>(text[pos]));
            ++pos;
        }
        const size_t exponentStart = pos;
        if (!ScanDigits(text, pos, out.ascii)) {
            return false;
        }
        for (size_t i = exponentStart; i < pos && exponent < 100000; ++i) {
            exponent = exponent * 10 + (text[i] - u'0');
        }
        exponent = negativeExponent ? -exponent : exponent;
    }
    if (pos != text.size()) {
        return false;
    }
    size_t lead = integerStart;
    while (lead < integerEnd && text[lead] == u'0') {
        ++lead;
    }
    if (lead < integerEnd) {
        out.magnitude = static_cast<long>(integerEnd - lead) - 1 + exponent;
    } else {
        size_t first = fractionStart;
        while (first < text.size() && text[first] == u'0') {
            ++first;
        }
        out.magnitude = -static_cast<long>(first - fractionStart) - 1 + exponent;
    }
    return true;
}

HRESULT ParseDecimal(TextView text, ParsedNumber& out) {
    DecimalText decimal;
    if (!ScanDecimal(text, decimal)) {
        return DISP_E_TYPEMISMATCH;
    }
    const char* first = decimal.ascii.data();
    const char* last = first + decimal.ascii.size();
    double value = 0.0;
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        if (decimal.magnitude > 0) {
            return DISP_E_OVERFLOW;
        }
        value = 0.0;
    } else if (result.ec != std::errc() || result.ptr != last) {
        return DISP_E_TYPEMISMATCH;
    }
    // Adding 0.0 turns "-0" into plain zero.
    out.value = (decimal.negative ? -value : value) + 0.0;
    out.radixBits.reset();
    return S_OK;
}

Text AsciiToText(const char* first, const char* last) {
    Text text;
    text.reserve(static_cast<size_t>(last - first));
    for (const char* p = first; p != last; ++p) {
        text.push_back(*p == 'e' ? u'E' : static_cast<char16_t>(*p));
    }
    return text;
}

template <class Real>
Text FormatGeneral(Real value, int significantDigits) {
    if (std::isinf(value)) {
        return value > 0 ? u"1.#INF" : u"-1.#INF";
    }
    if (std::isnan(value)) {
        return std::signbit(value) ? u"-1.#IND" : u"1.#QNAN";
    }
    if (value == 0) {
        return u"0";
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::general, significantDigits);
    return AsciiToText(buffer, result.ptr);
}

} // namespace

HRESULT ParseNumberText(TextView text, ParsedNumber& out) {
    const TextView trimmed = TrimBlanks(text);
    if (trimmed.size() >= 2 && trimmed[0] == u'&') {
        const char16_t radix = trimmed[1];
        if (radix == u'H' || radix == u'h') {
            return ParseRadixDigits(trimmed.substr(2), 16, out);
        }
        if (radix == u'O' || radix == u'o') {
            return ParseRadixDigits(trimmed.substr(2), 8, out);
        }
        return DISP_E_TYPEMISMATCH;
    }
    return ParseDecimal(trimmed, out);
}

Text FormatRealText(double value, int significantDigits) {
    return FormatGeneral(value, significantDigits);
}

Text FormatFloatText(float value) {
    return FormatGeneral(value, 7);
}

Text FormatCurrencyText(int64_t scaled) {
    const bool negative = scaled < 0;
    const uint64_t magnitude =
        negative ? uint64_t{0} - static_cast<uint64_t>(scaled) : static_cast<uint64_t>(scaled);
    char buffer[32];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, magnitude / 10000).ptr;
    if (const uint64_t fraction = magnitude % 10000; fraction != 0) {
        char digits[4];
        uint64_t rest = fraction;
        for (int i = 3; i >= 0; --i) {
            digits[i] = static_cast<char>('0' + rest % 10);
            rest /= 10;
        }
        int count = 4;
        while (digits[count - 1] == '0') {
            --count;
        }
        *end++ = '.';
        for (int i = 0; i < count; ++i) {
            *end++ = digits[i];
        }
    }
    Text text = negative ? u"-" : u"";
    return text + AsciiToText(buffer, end);
}

std::optional<bool> ParseBoolText(TextView text) {
    const TextView trimmed = TrimBlanks(text);
    if (TextEqualNoCase(trimmed, u"True")) {
        return true;
    }
    if (TextEqualNoCase(trimmed, u"False")) {
        return false;
    }
    return std::nullopt;
}

size_t FormatIntegerText(int32_t value, OLECHAR* out) {
    // Digits from the last, into the end of a buffer: numbers are joined to texts often.
    OLECHAR digits[kIntegerTextMax];
    OLECHAR* first = std::end(digits);
    uint32_t rest = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    do {
        *--first = static_cast<OLECHAR>(u'0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (value < 0) {
        *--first = u'-';
    }
    std::copy(first, std::end(digits), out);
    return static_cast<size_t>(std::end(digits) - first);
}
