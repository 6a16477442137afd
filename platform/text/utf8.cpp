// UTF-8 <-> UTF-16 at the edges of the system. Each maximal ill-formed subsequence of UTF-8
// becomes one U+FFFD (the replacement practice Unicode recommends), so a stray byte never
// swallows the well-formed text that follows it.

#include "platform/text/text.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// What a lead byte promises: the count of continuation bytes and the range the first of them
// must lie in (narrower than 80..BF where overlong forms, surrogates or values above U+10FFFF
// would otherwise slip through).
struct LeadByte {
    int continuations;
    uint8_t firstLow;
    uint8_t firstHigh;
    char32_t bits;
};

bool DecodeLead(uint8_t b, LeadByte& lead) {
    if (b < 0x80) {
        lead = {0, 0, 0, b};
    } else if (b >= 0xC2 && b <= 0xDF) {
        lead = {1, 0x80, 0xBF, char32_t{b} & 0x1Fu};
    } else if (b >= 0xE0 && b <= 0xEF) {
        lead = {2, b == 0xE0 ? uint8_t{0xA0} : uint8_t{0x80},
                b == 0xED ? uint8_t{0x9F} : uint8_t{0xBF}, char32_t{b} & 0x0Fu};
    } else if (b >= 0xF0 && b <= 0xF4) {
        lead = {3, b == 0xF0 ? uint8_t{0x90} : uint8_t{0x80},
                b == 0xF4 ? uint8_t{0x8F} : uint8_t{0xBF}, char32_t{b} & 0x07u};
    } else {
        return false;
    }
    return true;
}

void AppendUtf16(Text& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
        return;
    }
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
}

void AppendUtf8(std::string& out, char32_t cp) {
    auto put = [&out](char32_t byte) { out.push_back(static_cast<char>(byte)); };
    if (cp < 0x80) {
        put(cp);
    } else if (cp < 0x800) {
        put(0xC0 | (cp >> 6));
        put(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        put(0xE0 | (cp >> 12));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    } else {
        put(0xF0 | (cp >> 18));
        put(0x80 | ((cp >> 12) & 0x3F));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    }
}

} // namespace

Text TextFromUtf8(std::string_view utf8) {
    // ASCII, as typed commands usually are, widens unit for unit.
    if (std::all_of(utf8.begin(), utf8.end(),
                    [](char c) { return static_cast<uint8_t>(c) < 0x80; })) {
        return Text(utf8.begin(), utf8.end());
    }
    Text out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        LeadByte lead{};
        if (!DecodeLead(static_cast<uint8_t>(utf8[i++]), lead)) {
            out.push_back(kReplacement);
            continue;
        }
        char32_t cp = lead.bits;
        uint8_t low = lead.firstLow;
        uint8_t high = lead.firstHigh;
        int done = 0;
        for (; done < lead.continuations && i < utf8.size(); ++done) {
            const auto b = static_cast<uint8_t>(utf8[i]);
            if (b < low || b > high) {
                break;
            }
            cp = (cp << 6) | (b & 0x3Fu);
            low = 0x80;
            high = 0xBF;
            ++i;
        }
        AppendUtf16(out, done == lead.continuations ? cp : kReplacement);
    }
    return out;
}

std::string TextToUtf8(TextView text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            AppendUtf8(out,
                       0x10000 + ((char32_t{c} - 0xD800) << 10) + (char32_t{text[++i]} - 0xDC00));
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, c);
        }
    }
    return out;
}
