#pragma once
// The display formats by the names the terminal gives them, beside their numbers in the format
// list; a name is taken in any case.

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The format a number (0 to 15) or a name stands for; nothing for anything else.
std::optional<int> DisplayFormatOf(std::string_view text);
// Every format's name, in the order of the format list.
std::span<const std::string_view> DisplayFormatNames();
// "decimal, scientific, ..." for messages.
std::string DisplayFormatNameList();
