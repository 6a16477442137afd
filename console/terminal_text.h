#pragma once
// Text on the terminal, as UTF-8. The model's texts may hold any character, so control
// characters are printed as their visible pictures (U+2400 onward) and never reach the terminal
// as controls; only the line breaks of a multi-line text break lines.

#include "platform/text/text.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// One line of the model's text behind the indent.
void WriteTextLine(std::FILE* out, TextView text, std::string_view indent = {});
// Each line of a text broken by CR LF or LF, behind the same indent.
void WriteTextLines(std::FILE* out, TextView text, std::string_view indent = {});
// The text with each TAB widened to blanks up to the next column of eight, as a terminal shows
// it, so that it prints as it reads.
Text ExpandTabs(TextView text);
// A text of the front end's own broken at blanks into lines of at most `width` columns, each
// after the first indented by two blanks.
void WriteWrapped(std::FILE* out, std::string_view utf8, std::size_t width = 80);
// A line of the front end's own, already UTF-8.
void WriteTextLine(std::FILE* out, std::string_view utf8, std::string_view indent = {});
// A mark to print under the text: under the character that the caret follows, the one an error
// points at; at the start, where it follows none, under the first with the words "(at the
// start)".
std::string CaretMark(TextView text, int32_t caret);

// As much of a line as shows around its caret: kCaretReach characters each side, with "…"
// where the line goes on beyond them; the caret counted in the part shown.
inline constexpr std::size_t kCaretReach = 60;
struct CaretWindow {
    Text line;
    int32_t caret;
};
CaretWindow CaretWindowOf(TextView text, int32_t caret);
