#pragma once
// The words of a front-end command line: blank-separated, compared without regard to ASCII case.

#include <string_view>

// The text without the blanks and tabs around it.
std::string_view TrimBlanks(std::string_view text);
// The next blank-separated word of the text, taken off its front; empty at the end.
std::string_view TakeWord(std::string_view& text);
// Equal but for the case of ASCII letters.
bool EqualNoCase(std::string_view a, std::string_view b);
// Whether `name` begins with `prefix`, in any case.
bool StartsWithNoCase(std::string_view name, std::string_view prefix);
