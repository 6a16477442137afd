#include "console/run_watch.h"

#include "engine/calc_eng.h"

void CRunWatch::EnterKey() {
    const int head = model_.Head();
    model_.EnterKey();
    Watch(model_.Head() != head);
}

void CRunWatch::DataInKey() {
    const int head = model_.Head();
    model_.DataInKey();
    Watch(model_.Head() != head);
}

void CRunWatch::DataReloadKey() {
    const int head = model_.Head();
    model_.DataReloadKey();
    Watch(model_.Head() != head);
}

bool CRunWatch::EvaluateQuietly() {
    const bool ran = model_.EvaluateQuietly();
    // A quiet run shows no answer of its own.
    if (!ran) {
        Watch(false);
    }
    return ran;
}

void CRunWatch::ShowRecordInBox(const CCommandAns& record) {
    model_.ShowRecordInBox(record);
}

void CRunWatch::Watch(bool answered) {
    // The run captured its line into the current record before it ran.
    if (answered) {
        result_ = KeyResult::Answered;
    } else if (!model_.AnswerAt(0).EditText().empty()) {
        result_ = KeyResult::Failed;
    }
}
