#include "console/format_names.h"

#include "console/command_words.h"
#include "display/display_options.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

// By the format list's order, so that a name's position is its format.
constexpr std::array<std::string_view, kDisplayFormatCount> kFormatNames = {
    "decimal", "scientific", "engineering", "dhms", "datetime", "hex",   "seconds", "minutes",
    "hours",   "days",       "gentime",     "rdms", "bin32",    "bin16", "bin8",    "inches",
};
static_assert(static_cast<int>(DisplayFormat::Hexadecimal) == 5 &&
              static_cast<int>(DisplayFormat::Inches) == kDisplayFormatCount - 1);

} // namespace

std::optional<int> DisplayFormatOf(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, number);
    if (!text.empty() && failure == std::errc() && stop == end) {
        return number >= 0 && number < kDisplayFormatCount ? std::optional<int>(number)
                                                           : std::nullopt;
    }
    const auto named = std::ranges::find_if(
        kFormatNames, [text](std::string_view name) { return EqualNoCase(name, text); });
    if (named == kFormatNames.end()) {
        return std::nullopt;
    }
    return static_cast<int>(named - kFormatNames.begin());
}

std::span<const std::string_view> DisplayFormatNames() {
    return kFormatNames;
}

std::string DisplayFormatNameList() {
    std::string list;
    for (const std::string_view name : kFormatNames) {
        list += list.empty() ? "" : ", ";
        list += name;
    }
    return list;
}
