#include "console/model_state_host.h"

#include "scripting/program_composition.h"

void CModelStateHost::CaptureCommand() {
    model_.CommandBox().CaptureInto(model_.AnswerAt(0));
}

void CModelStateHost::RefreshViews() {
    model_.Keypad().ShowInitialKeys();
}

void CModelStateHost::RefreshAll() {
    RefreshViews();
    ::RebuildScriptProgram(model_);
    model_.ShowRecordInBox(model_.AnswerAt(0));
}

void CModelStateHost::RebuildScriptProgram() {
    ::RebuildScriptProgram(model_);
}

void CModelStateHost::LoadProgramLines(std::span<const Text> lines) {
    ::LoadProgramLines(model_, lines);
}
