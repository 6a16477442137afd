#include "engine/editor_actions.h"

#include "engine/calc_eng.h"
#include "engine/program_composition.h"
#include "scripting/editor_runs.h"

namespace {

// The error is the caller's to show; the model's own program then goes back to the engine.
void Rebuild(CCalcEng& model, EditorRun& run) {
    run.error = model.EvalError();
    RebuildScriptProgram(model);
}

} // namespace

EditorRun CheckProgramText(CCalcEng& model, TextView code) {
    EditorRun run;
    run.succeeded = CompileProgramText(model.ScriptSite(), code, model.EvalError());
    Rebuild(model, run);
    return run;
}

EditorRun RunAfterProgram(CCalcEng& model, TextView statement, bool evaluate) {
    CScriptSite& site = model.ScriptSite();
    EditorRun run;
    run.succeeded =
        RunEditorStatement(site, model.ProgramCode(), statement, evaluate, model.EvalError());
    const CScriptSiteHost& host = site.Host();
    run.output = host.OutputText();
    run.answer = host.AnswerText();
    run.debugMemories = DebugMemoryLines(host);
    const auto prefix = static_cast<int32_t>(evaluate ? kEditorAnswerPrefix.size() : 0);
    run.statementColumn = model.EvalError().Position() - prefix;
    Rebuild(model, run);
    return run;
}
