#pragma once
// What the keys need of the execution cycle: running the command line, with or without
// appending its values to the data set, evaluating it quietly for the memory and data-set keys,
// and putting a register record back into the command box. The model implements it.

class CCommandAns;

class CCommandRunner {
public:
    virtual ~CCommandRunner() = default;

    // ENTER: runs the line (again, when the box still shows its fresh answer).
    virtual void EnterKey() = 0;
    // DataIn: the same, appending the line's values to the data set.
    virtual void DataInKey() = 0;
    // DSto confirmed: DataIn with the line's values in place of the data set's.
    virtual void DataReloadKey() = 0;
    // Runs the line without moving the answers ring or touching the box; true when it ran, the
    // current record then holding its value.
    virtual bool EvaluateQuietly() = 0;
    // The record's edit text into the command box with its caret, as an undo step.
    virtual void ShowRecordInBox(const CCommandAns& record) = 0;

protected:
    CCommandRunner() = default;
    CCommandRunner(const CCommandRunner&) = default;
    CCommandRunner& operator=(const CCommandRunner&) = default;
};
