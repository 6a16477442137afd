#pragma once
// A user constant as the constants editor's three boxes show it: its name, its value written
// "%01.18e", and the help box with the display text on the first line and the help lines below.

#include "engine/func_def.h"

#include <QString>
#include <optional>

struct ConstantBoxes {
    QString name;
    QString value;
    QString help; // lines separated by '\n'
};

// The display text and at most ten help lines, each cut to this many characters.
inline constexpr int kHelpBoxLines = 1 + static_cast<int>(kMaxHelpLines);
inline constexpr int kHelpBoxLineLength = 100;

ConstantBoxes BoxesOf(const CFuncDef& constant);
// The constant the boxes describe: the name without surrounding blanks, the value read "%lg" (0
// when unreadable), the help box's first eleven lines (empty lines at their end dropped). Nothing
// for an empty name, which no script could declare.
std::optional<CFuncDef> ConstantOf(const ConstantBoxes& boxes);
