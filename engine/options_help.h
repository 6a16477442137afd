#pragma once
// The options dialog's help text, line by line; the window shows it under "?", the terminal
// under :help options.

#include <array>

inline constexpr std::array<const char*, 13> kOptionsHelpLines = {
    " - Decimals: set display precision of results",
    " - Results are displayed as the choice in the dropdown list is shown",
    " - Sales tax  and Tip are in %, use 5 not .05 or 5%",
    " - FXRate is foreign currency per domestic (1/FX button inverts the FXRate)",
    " - Degree or Radian for angles",
    " - Work Days allows defining what days are workdays",
    " - Grad Rate allows defining graduated rate tables for taxes, commissions, etc.",
    " - Show warn toggles display of warning messages",
    " - Set Start File allows selecting a file to automatically save the complete state",
    " - Auto Load State toggles automatically loading and saving the state to the Start file",
    " - Key Map buttons select the active key map",
    " - Define Key Mode toggles attaching functions to keys in the active key map",
    " - Show time toggles display of the running timer",
};
