// Picks from the register lists: references to answers and memories, storing the line's value
// into a memory, saving and recalling command lines, and naming a memory.

#include "engine/calc_eng.h"
#include "engine/cmd_edit.h"
#include "engine/command_runner.h"
#include "engine/keypad.h"
#include "library/memory_names.h"

namespace {

// A memory's caret after a key stored its value: it lists without the caret marker.
constexpr int32_t kStoredByKey = -10;

} // namespace

void CKeypad::RegisterAction(int32_t source, int32_t item) {
    const CKeySource& picker = *Source(source);
    const std::array<Text, 1> label = {picker.LabelOf(item)};
    switch (source) {
    case kSourceAnswers:
        box_->InsertText(picker.InsertTextOf(item), 0);
        model_.PushInfoPage(label);
        break;
    case kSourceMemoryUse:
        model_.PushInfoPage(label);
        box_->InsertText(picker.InsertTextOf(item), 0);
        break;
    case kSourceMemoryStore:
    case kSourceMemoryAdd:
        StoreInMemory(source, item);
        break;
    case kSourceCommandUse:
        RecallRecord(model_.SavedCommandAt(item));
        model_.ShowLines(label, false);
        break;
    case kSourceCommandStore:
        box_->CaptureInto(model_.AnswerAt(0));
        model_.SavedCommandAt(item).CopyFrom(model_.AnswerAt(0));
        ShowOneLine(picker.LabelOf(item)); // with the line it now holds
        break;
    case kSourceHistory:
        RecallRecord(model_.AnswerAt(item + 1));
        model_.ShowLines(label, false);
        break;
    default:
        break;
    }
}

void CKeypad::StoreInMemory(int32_t source, int32_t item) {
    // A line that fails leaves the memory alone; its errors are on show.
    if (!runner_->EvaluateQuietly()) {
        return;
    }
    CCommandAns& memory = model_.MemoryAt(item);
    const double value = model_.AnswerAt(0).value;
    if (source == kSourceMemoryAdd) {
        memory.AddValue(value);
    } else {
        memory.SetValue(value);
    }
    memory.caret = kStoredByKey;
    memory.UpdateShownText(model_.Options().Display());
    ShowOneLine(Source(source)->LabelOf(item));
}

// The record becomes the current line; its first run counts as RCnt 1.
void CKeypad::RecallRecord(const CCommandAns& record) {
    CCommandAns& current = model_.AnswerAt(0);
    current.CopyFrom(record);
    runner_->ShowRecordInBox(current);
    model_.SetRepeatCount(0);
}

void CKeypad::NameMemory(int32_t item) {
    const std::optional<Text> name = model_.Dialogs().AskText(
        u"Change Memory Name", Source(kSourceMemoryStore)->LabelOf(item), u"");
    if (!name) {
        ShowOneLine(u"Cancelled");
        return;
    }
    if (!IsMemoryName(*name)) {
        ShowOneLine(kMemoryNameRule);
        return;
    }
    model_.NameMemory(item, *name);
    ShowOneLine(Source(kSourceMemoryUse)->LabelOf(item));
}
