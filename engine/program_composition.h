#pragma once
// The script program a new engine receives: the fixed preamble, the constants of the seven
// keypad categories and the user's program code, whose marked procedures appear on the keypad.

#include "platform/text/text.h"

#include <span>

class CCalcEng;

// One "Const" declaration per constant of the categories Mony to Misc, in that order.
Text ConstantsSegment(const CCalcEng& model);

// Replaces the program code with the lines (each without its trailing white space, blank lines
// at the end dropped) and the procedure lists of the categories with the procedures the lines
// mark. No lines: nothing changes.
void LoadProgramLines(CCalcEng& model, std::span<const Text> lines);

// Starts a new engine on the composed program. When that fails, its messages drop down as a
// list and the engine starts again with no program at all, so that commands still run.
void RebuildScriptProgram(CCalcEng& model);

// The program editor's text taken on its OK: cut into lines at CR (an emptied text empties the
// program), the program rebuilt, and the keys that name a procedure find it at its new place.
void TakeEditedProgram(CCalcEng& model, TextView code);
