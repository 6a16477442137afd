#include "console/help_topics.h"

#include "console/command_words.h"
#include "engine/options_help.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::string_view, 25> kProgramLines = {
    "The program is VBScript that each new engine runs before the commands: its",
    "Functions and Subs can be called in any command. A procedure whose header line",
    "carries the marker '{A} (a comment) followed by a record is also in a",
    "category's list on the keypad. The record's fields, separated by blanks or tabs:",
    "  CATEGORY CARET 0 \"NAME\" \"TEMPLATE\" \"DISPLAY TEXT\" \"HELP LINE\"...",
    "CATEGORY: 1 Mony, 2 Trig, 3 Data, 4 Alg, 5 Prog, 6 Time, 7 Misc; 0 (Local) or",
    "any other number keeps the procedure off the keys. CARET: 0 or less, where the",
    "caret ends once the key has inserted the template, that many characters before",
    "its end. NAME: the procedure's name, at most 10 characters. TEMPLATE: what the",
    "key inserts. DISPLAY TEXT: the list's line. Up to 10 help lines may follow.",
    "Texts are in double quotes and hold none; the template, the display text and",
    "the help lines have at most 50 characters. A record that does not read",
    "registers nothing, and its line stays in the program. For example:",
    "  Function Hyp(a, b)  '{A}2 -2 0 \"Hyp\" \"Hyp (,)\" \"Hyp: hypotenuse\"",
    "    Hyp = Sqr(a * a + b * b)",
    "  End Function",
    "puts Hyp into Trig's list; its key inserts Hyp (,) with the caret after \"(\".",
    ":define NAME CATEGORY ARGS... adds such a Function with its marker and record,",
    "then edits the program. :edit program edits it in $VISUAL or $EDITOR (else vi,",
    "else nano) and takes it once it compiles, as the program editor's OK does; a",
    "compile error shows its line and offers to edit again. :program prints it,",
    ":procs lists the procedures on the keys, :read program FILE reads it from a",
    "file of lines. :compile checks it; :run STATEMENT and :eval EXPR run after it",
    "on a new engine, printing the output or the value; :dm then shows the debug",
    "memories.",
};

constexpr std::array<std::string_view, 20> kConstantsLines = {
    "The constants are named values that every command can use; each is in a",
    "category's list on the keypad, after its procedures and built-in entries. The",
    "constants' file holds one record a line, fields separated by blanks or tabs:",
    "  CATEGORY CARET VALUE \"NAME\" \"TEMPLATE\" \"DISPLAY TEXT\" \"HELP LINE\"...",
    "CATEGORY: 1 Mony, 2 Trig, 3 Data, 4 Alg, 5 Prog, 6 Time, 7 Misc (any other",
    "number is Misc). CARET: 0. VALUE: the number. NAME: a letter, then letters,",
    "digits or _, at most 10 in all. TEMPLATE: what the key inserts, the name again.",
    "DISPLAY TEXT: the list's line. Up to 10 help lines may follow. Texts are in",
    "double quotes and hold none; the template, the display text and the help lines",
    "have at most 50 characters. A line that does not begin with a number is",
    "skipped. The unit conversions calc comes with are constants of Misc like any",
    "other. For example:",
    "  7 0 2.5 \"Half5\" \"Half5\" \"Half5: two and a half\" \"5 / 2\"",
    "makes Half5 2.5 in Misc, with the help line \"5 / 2\".",
    ":constants prints them as their file holds them. :edit constants edits them",
    "in $VISUAL or $EDITOR (else vi, else nano) and takes them once every record",
    "reads, as the constants editor's OK does; a line that holds no record is",
    "shown, with the offer to edit again. :save constants FILE and :read constants",
    "FILE write and read the file; a line beginning with @<2 ends the reading of",
    "one.",
};

// The dialog's own help, then how its controls go by name here.
constexpr std::array<std::string_view, 20> kOptionsLines = {
    kOptionsHelpLines[0],
    kOptionsHelpLines[1],
    kOptionsHelpLines[2],
    kOptionsHelpLines[3],
    kOptionsHelpLines[4],
    kOptionsHelpLines[5],
    kOptionsHelpLines[6],
    kOptionsHelpLines[7],
    kOptionsHelpLines[8],
    kOptionsHelpLines[9],
    kOptionsHelpLines[10],
    kOptionsHelpLines[11],
    kOptionsHelpLines[12],
    ":options lists the options with their values, :options NAME shows one and",
    ":options NAME VALUE sets it, checked as the dialog checks it: angle (degree or",
    "radian), decimals, format (0 to 15 or a name of --format), tip and tax (in",
    "percent), fx, 1/fx, warnings, timer, startfile, autoload, keymap (A to D) and",
    "definekey; on or off for the switches. The options key lists them too. Work",
    "days and graduated rates are read and written as components (:read workdays",
    "FILE, :read rates FILE).",
};

constexpr std::array<HelpTopic, 3> kTopics = {{
    {"program", kProgramLines},
    {"constants", kConstantsLines},
    {"options", kOptionsLines},
}};

} // namespace

std::span<const HelpTopic> HelpTopics() {
    return kTopics;
}

std::optional<HelpTopic> FindHelpTopic(std::string_view name) {
    const auto found = std::ranges::find_if(
        kTopics, [name](const HelpTopic& topic) { return EqualNoCase(topic.name, name); });
    return found == kTopics.end() ? std::nullopt : std::optional<HelpTopic>(*found);
}
