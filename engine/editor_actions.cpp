#include "engine/editor_actions.h"

#include "engine/calc_eng.h"
#include "engine/program_composition.h"

namespace {

// The error is the caller's to show; the model's own program then goes back to the engine.
void Rebuild(CCalcEng& model, EditorOutcome& run) {
    run.error = model.EvalError();
    RebuildScriptProgram(model);
}

} // namespace

EditorOutcome CheckProgramText(CCalcEng& model, TextView code) {
    EditorOutcome run;
    run.succeeded = CompileProgramText(model.ScriptSite(), code, model.EvalError());
    Rebuild(model, run);
    return run;
}

EditorOutcome RunAfterProgram(CCalcEng& model, TextView statement, bool evaluate) {
    EditorOutcome run;
    static_cast<EditorRun&>(run) = RunEditorStatement(model.ScriptSite(), model.ProgramCode(),
                                                      statement, evaluate, model.EvalError());
    const auto prefix = static_cast<int32_t>(evaluate ? kEditorAnswerPrefix.size() : 0);
    run.statementColumn = model.EvalError().Position() - prefix;
    Rebuild(model, run);
    return run;
}
