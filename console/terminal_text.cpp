#include "console/terminal_text.h"

#include <algorithm>
#include <array>

namespace {

constexpr char16_t kControlPictures = 0x2400; // U+2400 pictures U+0000, and so on to U+001F
constexpr char16_t kDeletePicture = 0x2421;
constexpr char16_t kReplacement = 0xFFFD;
constexpr char16_t kEllipsis = 0x2026;

char16_t Visible(char16_t unit) {
    if (unit < 0x20) {
        return static_cast<char16_t>(kControlPictures + unit);
    }
    if (unit == 0x7F) {
        return kDeletePicture;
    }
    if (unit >= 0x80 && unit < 0xA0) {
        return kReplacement;
    }
    return unit;
}

bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

bool IsPlainAscii(char16_t unit) {
    return unit >= 0x20 && unit < 0x7F;
}

// Printable ASCII, as answers are, is its own picture and its own UTF-8: the units are written
// as bytes through a small buffer.
void WriteAsciiLine(std::FILE* out, TextView text, std::string_view indent) {
    std::fwrite(indent.data(), 1, indent.size(), out);
    std::array<char, 256> chunk{};
    while (!text.empty()) {
        const std::size_t count = std::min(text.size(), chunk.size());
        std::transform(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(count),
                       chunk.begin(), [](char16_t unit) { return static_cast<char>(unit); });
        std::fwrite(chunk.data(), 1, count, out);
        text.remove_prefix(count);
    }
    std::fputc('\n', out);
}

} // namespace

void WriteTextLine(std::FILE* out, TextView text, std::string_view indent) {
    if (std::all_of(text.begin(), text.end(), IsPlainAscii)) {
        WriteAsciiLine(out, text, indent);
        return;
    }
    Text visible(text);
    for (char16_t& unit : visible) {
        unit = Visible(unit);
    }
    WriteTextLine(out, std::string_view(TextToUtf8(visible)), indent);
}

void WriteTextLines(std::FILE* out, TextView text, std::string_view indent) {
    for (;;) {
        const std::size_t end = text.find(u'\n');
        TextView line = text.substr(0, end);
        if (line.ends_with(u'\r')) {
            line.remove_suffix(1);
        }
        WriteTextLine(out, line, indent);
        if (end == TextView::npos) {
            return;
        }
        text.remove_prefix(end + 1);
    }
}

Text ExpandTabs(TextView text) {
    constexpr std::size_t kTabWidth = 8;
    Text expanded;
    std::size_t column = 0;
    for (const char16_t unit : text) {
        if (unit == u'\t') {
            const std::size_t blanks = kTabWidth - column % kTabWidth;
            expanded.append(blanks, u' ');
            column += blanks;
        } else {
            expanded.push_back(unit);
            column = unit == u'\n' ? 0 : column + (IsLowSurrogate(unit) ? 0 : 1);
        }
    }
    return expanded;
}

void WriteWrapped(std::FILE* out, std::string_view utf8, std::size_t width) {
    constexpr std::string_view kFollowing = "  ";
    std::string line;
    while (!utf8.empty()) {
        const std::size_t blank = utf8.find(' ');
        const std::string_view word = utf8.substr(0, blank);
        utf8.remove_prefix(blank == std::string_view::npos ? utf8.size() : blank + 1);
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            WriteTextLine(out, std::string_view(line));
            line = kFollowing;
        } else if (!line.empty() && line != kFollowing) {
            line += ' ';
        }
        line += word;
    }
    WriteTextLine(out, std::string_view(line));
}

void WriteTextLine(std::FILE* out, std::string_view utf8, std::string_view indent) {
    std::fwrite(indent.data(), 1, indent.size(), out);
    std::fwrite(utf8.data(), 1, utf8.size(), out);
    std::fputc('\n', out);
}

std::string CaretMark(TextView text, int32_t caret) {
    if (caret <= 0) {
        return "^ (at the start)";
    }
    const TextView before = text.substr(0, std::min(static_cast<std::size_t>(caret), text.size()));
    const auto characters = std::count_if(before.begin(), before.end(),
                                          [](char16_t unit) { return !IsLowSurrogate(unit); });
    return std::string(static_cast<std::size_t>(std::max<std::ptrdiff_t>(characters - 1, 0)), ' ') +
           "^";
}

CaretWindow CaretWindowOf(TextView text, int32_t caret) {
    const std::size_t at = std::min(static_cast<std::size_t>(std::max(caret, 0)), text.size());
    std::size_t start = at > kCaretReach ? at - kCaretReach : 0;
    std::size_t end = std::min(at + kCaretReach, text.size());
    // A character of two units stays whole.
    if (start > 0 && IsLowSurrogate(text[start])) {
        ++start;
    }
    if (end < text.size() && IsLowSurrogate(text[end])) {
        ++end;
    }
    CaretWindow window{Text(text.substr(start, end - start)), static_cast<int32_t>(at - start)};
    if (start > 0) {
        window.line.insert(0, 1, kEllipsis);
        ++window.caret;
    }
    if (end < text.size()) {
        window.line.push_back(kEllipsis);
    }
    return window;
}
