#pragma once
// Tab completion of the word before the caret: the front end's commands after a ":" at the
// start of the line, else the names a command may use (the calculator's entries, the user's
// procedures and constants, VBScript's built-in functions, the memories), in any case.

#include <span>
#include <string>
#include <string_view>
#include <vector>

class CCalcEng;

struct Completion {
    std::size_t erase = 0;            // characters before the caret that the completion replaces
    std::string insert;               // what takes their place
    std::vector<std::string> choices; // more than one name fits and none longer is common
};

// `before` is the line up to the caret; `commands` the front end's command names, without ":".
Completion CompleteWord(std::string_view before, std::span<const std::string> names,
                        std::span<const std::string_view> commands);

// The names of the model's entries in every category (the user's procedures and constants
// among them), the procedures the program declares, VBScript's built-in functions and the
// memories M1 to M100, each once, sorted.
std::vector<std::string> CompletionNames(const CCalcEng& model);
