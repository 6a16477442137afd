#pragma once
// What the state files ask of a front end, met on the model: the command box captured before a
// state is written, and after a new state the keys, the program and the current command shown as
// the new state has them. A front end with views of its own refreshes them in RefreshViews.

#include "engine/calc_eng.h"
#include "persistence/state_host.h"

class CModelStateHost : public CStateHost {
public:
    // The model outlives the host.
    explicit CModelStateHost(CCalcEng& model) : model_(model) {}

    void CaptureCommand() override;
    void RefreshAll() override;
    void RebuildScriptProgram() override;
    void LoadProgramLines(std::span<const Text> lines) override;

protected:
    // The front end's own views, first of what a new state refreshes: on a terminal the keys,
    // their display group and key map taken from the new options.
    virtual void RefreshViews();
    CCalcEng& Model() { return model_; }

private:
    CCalcEng& model_;
};
