#pragma once
// A front end that asks nothing of the model around the state files: for programs that only
// write and read states (the benchmark, the fuzz seed writer).

#include "persistence/state_host.h"

#include <span>

class CQuietStateHost : public CStateHost {
public:
    void CaptureCommand() override {}
    void RefreshAll() override {}
    void RebuildScriptProgram() override {}
    void LoadProgramLines(std::span<const Text>) override {}
};
