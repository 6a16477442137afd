// The execution cycle: a command line is wrapped into one assignment to a receiver property of
// the script object and run by the script host; the receiver delivers its value into the current
// record, and the answer then moves into the answers ring, the command box and the information
// area.

#include "engine/calc_eng.h"
#include "engine/data_list.h"
#include "platform/text/format.h"

namespace {

// The receivers: the answer setter for one value, the data-input list's for arrays of values.
constexpr TextView kAnswerPrefix = u"VXH8AJCPG4RZDCZ5TB7RUE = ";
constexpr TextView kDataReceiver = u"V7HNSXESGH0BV9T2QUAXPJ";

} // namespace

void CCalcEng::EnterKey() {
    RunCommandLine(RunInto::Answer);
}

void CCalcEng::DataInKey() {
    RunCommandLine(RunInto::DataAppend);
}

void CCalcEng::DataReloadKey() {
    RunCommandLine(RunInto::DataReplace);
}

// ENTER on an answer the box still shows runs the line that produced it again, with its own
// Val; anything typed since starts a new line.
void CCalcEng::RunCommandLine(RunInto into) {
    if (commandBox_.IsFresh() && repeatCount_ > 0) {
        AnswerAt(0).CopyFrom(AnswerAt(1));
        ShowRecordInBox(AnswerAt(0));
    } else {
        repeatCount_ = 0;
    }
    ++repeatCount_;
    Execute(true, into, true);
    commandBox_.ClearUndo();
}

bool CCalcEng::RunWrapped(TextView command, RunInto into) {
    errors_.Reset();
    ClearInfo();
    environment_.ForgetDataInput();
    const auto failed = [this](int32_t caret) {
        commandBox_.SetCaret(caret);
        ShowLines(errors_.Messages(), false);
        return false;
    };
    if (into == RunInto::Answer) {
        const Text wrapped = Text(kAnswerPrefix) + Text(command);
        if (!scriptSite_.RunScript(wrapped, errors_, true)) {
            return failed(errors_.Position() - static_cast<int32_t>(kAnswerPrefix.size()) + 1);
        }
    } else {
        const CDataList list(command);
        if (const auto empty = list.FirstEmptyItem()) {
            errors_.SetMessages({u"DApp Failed", FormatText(u"item %d is empty", empty->item)});
            return failed(empty->position);
        }
        if (!scriptSite_.RunScript(list.Script(kDataReceiver), errors_, true)) {
            return failed(list.LinePosition(errors_.Position(), kDataReceiver) + 1);
        }
    }
    // A line may give the data receiver values of its own, which are appended likewise.
    if (!environment_.CommitDataInput(into == RunInto::DataReplace)) {
        return failed(0);
    }
    return true;
}

bool CCalcEng::Execute(bool advance, RunInto into, bool show) {
    CCommandAns& current = AnswerAt(0);
    commandBox_.CaptureInto(current);
    const Text command = current.EditText();
    messageLines_.clear();
    ClearInfoPages();
    if (command.empty()) {
        return false;
    }

    // A new list counts from an empty set.
    const int32_t before = into == RunInto::DataReplace ? 0 : dataSet_.GetSize();
    if (!RunWrapped(command, into)) {
        return false;
    }
    const int32_t after = dataSet_.GetSize();

    if (into != RunInto::Answer) {
        const int32_t appended = after - before;
        current.kind = appended;
        if (appended == 1) {
            current.value = dataSet_.GetAt(after - 1);
        } else if (appended >= 2) {
            current.value = before + 1;
        }
    } else {
        current.kind = 1;
    }
    current.UpdateShownText(options_.Display());

    if (advance) {
        // The slot run stays where it is and becomes A1; the next line starts as its copy.
        AdvanceAnswers();
        CCommandAns& next = AnswerAt(0);
        next.CopyFrom(current);
        next.valValue = current.value;
        // Only a number's text ends in the "_" that tells the Val token apart from typed digits;
        // a data-set position ("1") as the token would turn every 1 typed next into Val.
        next.valText = current.kind == 1 ? current.shownText : Text();
    }
    if (show) {
        commandBox_.ClearBox();
        if (!current.shownText.empty()) {
            commandBox_.InsertText(current.shownText, 0);
        }
        if (current.kind == 1) {
            commandBox_.SetFresh();
        }
    }

    // The answer's own lines are built only when somebody reads them.
    const InfoLabel label{after > before ? before + 1 : 0, repeatCount_};
    PushInfoPage(messageLines_.empty()
                     ? CInfoPage(InfoAnswer{current.kind, current.value, options_.Display()}, label)
                     : CInfoPage(messageLines_, label));
    return true;
}

bool CCalcEng::EvaluateQuietly() {
    const int32_t kept = repeatCount_;
    repeatCount_ = 1;
    const bool ran = Execute(false, RunInto::Answer, false);
    repeatCount_ = kept;
    return ran;
}

void CCalcEng::ShowRecordInBox(const CCommandAns& record) {
    // Captured while the box showed its answer (the start file's current record after a close),
    // the record holds the Val token alone: it comes back as that answer, fresh, not as "Val".
    if (record.kind == 1 && !record.valText.empty() && record.text == record.valText) {
        commandBox_.ReplaceText(record.valText, static_cast<int32_t>(record.valText.size()));
        commandBox_.SetFresh();
        return;
    }
    commandBox_.ReplaceText(record.EditText(), record.caret);
    if (record.kind == 1) {
        commandBox_.SetFresh();
    }
}
