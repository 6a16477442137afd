#pragma once
// The program editor's Compile, Run and Eval on the model's script site, for a front end that
// shows their outcome in words: each works on a new engine, and the model's own program is
// rebuilt after it, as when the editor closes having run scripts.

#include "calculation/eval_error.h"
#include "engine/editor_runs.h"
#include "platform/text/text.h"

#include <cstdint>

class CCalcEng;

// What a check or a run of the editor left, for a front end that shows it in words: besides
// the run's output, answer and debug memories, its error (in the code, its line counted from 0,
// or in the statement) and, for an error in the statement, its column in the statement as typed.
struct EditorOutcome : EditorRun {
    CEvalError error;
    int32_t statementColumn = 0;
};

// A syntax check of the code, nothing run; an error's line is its line in the code.
EditorOutcome CheckProgramText(CCalcEng& model, TextView code);
// The statement run after the model's program; evaluated, its value is the answer.
EditorOutcome RunAfterProgram(CCalcEng& model, TextView statement, bool evaluate);
