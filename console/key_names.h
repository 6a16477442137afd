#pragma once
// The keys and catalogue entries by the names the terminal front end takes for them.
//
// A fixed key is named by its label as the keypad shows it (the key-map key also by KmA to KmD
// and the display-group key by num, sci, time and hex, whichever they show), a function key as
// F1 to F20 or by its label, an entry of the catalogue by its name, or as CATEGORY:NAME (Mony,
// Trig, Data, Alg, Prog, Time or Misc). Names are looked up in that order: the fixed keys by
// position, the function keys by number, then by label, then the entries category by category.
// Those equal to the name count first, and only when there are none those equal to it ignoring
// case; NAME#N is the N-th of them, so MIn is the key that offers the memories to store into and
// MIn#2 the one that stores into M1.

#include "console/terminal_keypad.h"
#include "platform/text/text.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class CCalcEng;

struct KeyTarget {
    enum class Kind { FixedKey, FunctionKey, Entry };
    Kind kind;
    int32_t position; // of the key; of an entry its category's source code
    int32_t item = 0; // of an entry, its index in the category
    bool operator==(const KeyTarget&) const = default;
};

struct KeyName {
    Text name;
    KeyTarget target;
};

// The fixed keys and the function keys.
std::vector<KeyName> KeyNames(const CTerminalKeypad& keypad);
// The catalogue's entries, each by its name and qualified by its category's.
std::vector<KeyName> EntryNames(CCalcEng& model);
// NAME or NAME#N among the names, by the rule above; nothing when no name matches.
std::optional<KeyTarget> FindName(std::span<const KeyName> names, TextView name);
// Each fixed key by the name that finds it: its label, with #N when keys before it share it.
std::vector<Text> FixedKeyNames(const CTerminalKeypad& keypad);
