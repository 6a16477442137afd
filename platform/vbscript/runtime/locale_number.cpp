#include "platform/vbscript/runtime/locale_number.h"

#include "platform/com/number_text.h"
#include "platform/text/text_trim.h"

#include <algorithm>

namespace {

constexpr char16_t kCurrencySign = u'$';
constexpr char16_t kThousandsSeparator = u',';
constexpr char16_t kDecimalPoint = u'.';

// Takes `c` off the front (or the back) of `text`, blanks after (before) it too.
bool TakeFront(TextView& text, char16_t c) {
    if (text.empty() || text.front() != c) {
        return false;
    }
    text = Trim(text.substr(1));
    return true;
}

bool TakeBack(TextView& text, char16_t c) {
    if (text.empty() || text.back() != c) {
        return false;
    }
    text = Trim(text.substr(0, text.size() - 1));
    return true;
}

// The signs of the number: at most one of a leading or trailing sign and parentheses.
struct Signs {
    bool negative = false;
    int count = 0;
};

void TakeSigns(TextView& text, Signs& signs) {
    for (const char16_t sign : {u'-', u'+'}) {
        if (TakeFront(text, sign) || TakeBack(text, sign)) {
            signs.negative = signs.negative || sign == u'-';
            ++signs.count;
        }
    }
}

} // namespace

std::optional<double> VbsReadLocaleNumber(TextView text) {
    TextView rest = Trim(text);
    Signs signs;
    if (!rest.empty() && rest.front() == u'(') {
        if (!TakeBack(rest, u')')) {
            return std::nullopt;
        }
        TakeFront(rest, u'(');
        signs.negative = true;
        ++signs.count;
    }
    TakeSigns(rest, signs);
    if (TakeFront(rest, kCurrencySign) || TakeBack(rest, kCurrencySign)) {
        TakeSigns(rest, signs);
    }
    if (signs.count > 1 || rest.empty()) {
        return std::nullopt;
    }
    // The separators count for nothing in the whole part; elsewhere they end the number.
    const size_t fractionAt = std::min(rest.find(kDecimalPoint), rest.find_first_of(u"eE"));
    Text plain;
    plain.reserve(rest.size());
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == kThousandsSeparator && i < fractionAt && !plain.empty()) {
            continue;
        }
        plain += rest[i];
    }
    // Hex and octal numbers take none of the signs; nor does a number carry a second sign.
    const bool decorated = signs.count > 0 || rest.size() != Trim(text).size();
    if (plain.empty() || (decorated && plain.front() == u'&') || plain.front() == u'-' ||
        plain.front() == u'+') {
        return std::nullopt;
    }
    ParsedNumber number;
    if (FAILED(ParseNumberText(plain, number))) {
        return std::nullopt;
    }
    return signs.negative ? -number.value : number.value;
}
