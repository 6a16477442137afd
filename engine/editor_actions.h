#pragma once
// The program editor's Compile, Run and Eval on the model's script site, for a front end that
// shows their outcome in words: each works on a new engine, and the model's own program is
// rebuilt after it, as when the editor closes having run scripts.

#include "calculation/eval_error.h"
#include "platform/text/text.h"

#include <cstdint>

class CCalcEng;

// What a check or a run of the editor left: its error, the output text, the value of an
// evaluated statement and the debug memories, "DM%d: %s\r\n" a line.
struct EditorRun {
    bool succeeded = false;
    CEvalError error; // in the code (its line counted from 0) or in the statement
    Text output;
    Text answer;
    Text debugMemories;
    // For an error in the statement: its column in the statement as typed.
    int32_t statementColumn = 0;
};

// A syntax check of the code, nothing run; an error's line is its line in the code.
EditorRun CheckProgramText(CCalcEng& model, TextView code);
// The statement run after the model's program; evaluated, its value is the answer.
EditorRun RunAfterProgram(CCalcEng& model, TextView statement, bool evaluate);
