#pragma once
// What the persistence fuzz targets share: one model, started once with quiet surroundings and
// filled in every saved member, the file commands over it, and a scratch file for each input.
// Every input starts from that same state, so a finding replays on its own.

#include "engine/calc_eng.h"
#include "engine/tests/fakes.h"
#include "persistence/state_files.h"
#include "persistence/state_host.h"
#include "persistence/state_image.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

// What the terminal does after a read, short of starting a script engine: the program's
// procedures registered from its lines, the constants composed into script text and the
// current record shown in the command box.
class CFuzzHost : public CStateHost {
public:
    explicit CFuzzHost(CCalcEng& model) : model_(model) {}

    void CaptureCommand() override;
    void RefreshAll() override;
    void RebuildScriptProgram() override;
    void LoadProgramLines(std::span<const Text> lines) override;

private:
    CCalcEng& model_;
};

class CFuzzModel {
public:
    CFuzzModel();
    ~CFuzzModel();
    CFuzzModel(const CFuzzModel&) = delete;
    CFuzzModel& operator=(const CFuzzModel&) = delete;

    CStateFiles& Files() { return files_; }
    FakeDialogs& Dialogs() { return dialogs_; }

    // The input as the file the commands are given, with the messages of earlier inputs gone.
    Text WriteInput(std::span<const uint8_t> bytes);
    CStateImage Image() { return CaptureState(model_); }
    // The model's saved state as bytes.
    std::vector<uint8_t> Snapshot();
    // The saved state every input starts from, as bytes, and back in the model.
    const std::vector<uint8_t>& Start() const { return start_; }
    void Reset();

private:
    FakeInfoArea area_;
    FakeTimer timer_;
    FakeDialogs dialogs_;
    CCalcEng model_;
    CFuzzHost host_{model_};
    CStateFiles files_{model_, host_};
    std::filesystem::path folder_;
    std::filesystem::path input_;
    std::vector<uint8_t> start_;
};

// A broken promise of the readers: says which, and aborts so that the fuzzer keeps the input.
void Require(bool kept, const char* promise);
