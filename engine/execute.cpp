// The execution cycle: a command line is wrapped into one assignment to a receiver property of
// the script object and run by the script host; the receiver delivers its value into the current
// record, and the answer then moves into the answers ring, the command box and the information
// area.

#include "engine/calc_eng.h"

namespace {

// The receivers: the answer setter for one value, the data-set appender for a list.
constexpr TextView kAnswerPrefix = u"VXH8AJCPG4RZDCZ5TB7RUE = ";
constexpr TextView kAppendPrefix = u"V7HNSXESGH0BV9T2QUAXPJ = Array(";
constexpr TextView kAppendSuffix = u")";

} // namespace

void CCalcEng::EnterKey() {
    RunCommandLine(false);
}

void CCalcEng::DataInKey() {
    RunCommandLine(true);
}

// ENTER on an answer the box still shows runs the line that produced it again, with its own
// Val; anything typed since starts a new line.
void CCalcEng::RunCommandLine(bool append) {
    if (commandBox_.IsFresh() && repeatCount_ > 0) {
        AnswerAt(0).CopyFrom(AnswerAt(1));
        ShowRecordInBox(AnswerAt(0));
    } else {
        repeatCount_ = 0;
    }
    ++repeatCount_;
    Execute(true, append, true);
    commandBox_.ClearUndo();
}

bool CCalcEng::Execute(bool advance, bool append, bool show) {
    CCommandAns& current = AnswerAt(0);
    commandBox_.CaptureInto(current);
    const Text command = current.EditText();
    messageLines_.clear();
    ClearInfoPages();
    if (command.empty()) {
        return false;
    }

    const int32_t before = dataSet_.GetSize();
    const TextView prefix = append ? kAppendPrefix : kAnswerPrefix;
    Text wrapped;
    wrapped.reserve(prefix.size() + command.size() + kAppendSuffix.size());
    wrapped.append(prefix).append(command);
    if (append) {
        wrapped += kAppendSuffix;
    }
    errors_.Reset();
    ClearInfo();
    if (!scriptSite_.RunScript(wrapped, errors_, true)) {
        commandBox_.SetCaret(errors_.Position() - static_cast<int32_t>(prefix.size()) + 1);
        ShowLines(errors_.Messages(), false);
        return false;
    }
    const int32_t after = dataSet_.GetSize();

    if (append) {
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
    const bool ran = Execute(false, false, false);
    repeatCount_ = kept;
    return ran;
}

void CCalcEng::ShowRecordInBox(const CCommandAns& record) {
    commandBox_.ReplaceText(record.EditText(), record.caret);
    if (record.kind == 1) {
        commandBox_.SetFresh();
    }
}
