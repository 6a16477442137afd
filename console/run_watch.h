#pragma once
// The model's execution cycle as the keys reach it, watched: every run a key makes goes through
// here to the model, so the front end can tell whether the key answered, failed or ran nothing.

#include "engine/command_runner.h"

class CCalcEng;

// What pressing a key on a command did.
enum class KeyResult {
    Answered, // the command ran and its answer is on show
    Failed,   // the command failed; its messages are on show and the caret is at the error
    Nothing,  // nothing ran: the command line was empty, or the key runs no command
};

class CRunWatch final : public CCommandRunner {
public:
    // The model outlives the watch.
    explicit CRunWatch(CCalcEng& model) : model_(model) {}

    void EnterKey() override;
    void DataInKey() override;
    void DataReloadKey() override;
    bool EvaluateQuietly() override;
    void ShowRecordInBox(const CCommandAns& record) override;

    // What the runs since the last Forget did: the last that failed or answered counts.
    KeyResult Result() const { return result_; }
    void Forget() { result_ = KeyResult::Nothing; }

private:
    // A run that did not advance the answers failed unless its line was empty.
    void Watch(bool answered);

    CCalcEng& model_;
    KeyResult result_ = KeyResult::Nothing;
};
