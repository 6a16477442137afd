// The catalogue entries that do more than insert their text: the date dialog, the data-set
// commands with their confirmations, the list for naming a memory, and plotting.

#include "display/date_literal.h"
#include "engine/calc_eng.h"
#include "engine/cmd_edit.h"
#include "engine/command_runner.h"
#include "engine/entry_insert.h"
#include "engine/keypad.h"
#include "library/data_texts.h"
#include "platform/oledate/oledate.h"

#include <algorithm>

// A confirmed change of the whole data set: the operand it takes, the change, and what is shown
// after it.
struct DataSetAction {
    enum class Operand {
        None,
        Evaluated,           // the command line's value, evaluated quietly first
        EvaluatedUnlessFresh // the shown answer, else the line evaluated quietly
    };
    enum class Outcome {
        ShowItems,
        ShowItemsOrErrors, // the change may fail with messages in the error record
        ShowDeleted,
        RunDataReload, // the command line's values replace the data set's, once all are read
    };

    int32_t action;
    Operand operand;
    void (*change)(COlvaneironment& data, double operand);
    Outcome outcome;
};

namespace {

using Operand = DataSetAction::Operand;
using Outcome = DataSetAction::Outcome;

constexpr std::array<DataSetAction, 9> kDataSetActions = {{
    {kActDataAdd, Operand::Evaluated, [](COlvaneironment& d, double v) { d.DAdd(v); },
     Outcome::ShowItems},
    {kActDataMultiply, Operand::Evaluated, [](COlvaneironment& d, double v) { d.DMul(v); },
     Outcome::ShowItems},
    {kActDataPower, Operand::Evaluated, [](COlvaneironment& d, double v) { d.DPow(v); },
     Outcome::ShowItems},
    {kActDataReload, Operand::None, nullptr, Outcome::RunDataReload},
    {kActSortAscending, Operand::None, [](COlvaneironment& d, double) { d.DSort(1); },
     Outcome::ShowItems},
    {kActSortDescending, Operand::None, [](COlvaneironment& d, double) { d.DSort(0); },
     Outcome::ShowItems},
    {kActDataDelete, Operand::None, [](COlvaneironment& d, double) { d.DDel(); },
     Outcome::ShowDeleted},
    {kActReturnsToBalances, Operand::EvaluatedUnlessFresh,
     [](COlvaneironment& d, double v) { d.D2Bal(v); }, Outcome::ShowItemsOrErrors},
    {kActBalancesToReturns, Operand::None, [](COlvaneironment& d, double) { d.D2Rtrn(); },
     Outcome::ShowItemsOrErrors},
}};

const DataSetAction* FindDataSetAction(int32_t action) {
    const auto found = std::ranges::find(kDataSetActions, action, &DataSetAction::action);
    return found != kDataSetActions.end() ? &*found : nullptr;
}

} // namespace

void CKeypad::CatalogueAction(int32_t category, int32_t item) {
    if (InsertCatalogueEntry(model_, *box_, category, item)) {
        return;
    }
    const CFuncCategory& entries = model_.Category(category);
    const int32_t action = entries.ActionOf(item);
    const std::vector<Text> help = entries.HelpOf(item);
    if (const DataSetAction* change = FindDataSetAction(action)) {
        RunDataSetAction(*change, help);
        return;
    }
    switch (action) {
    case kActDateEntry:
        InsertDate(help);
        break;
    case kActDataIn:
        runner_->DataInKey();
        break;
    case kActDataEdit:
        EditDataSet(help);
        break;
    case kActDataView:
        ShowDataItems();
        break;
    case kActNameMemory:
        OfferList(kSourceMemoryStore, u"Select memory to name", kPickMemoryName);
        break;
    case kActPlot:
        // An answer on show is no request: plotting opens as it is.
        model_.Dialogs().ShowPlot(box_->IsFresh() ? Text() : box_->GetText());
        break;
    default:
        break;
    }
}

void CKeypad::RunDataSetAction(const DataSetAction& action, std::span<const Text> helpLines) {
    if (!ConfirmAction(helpLines)) {
        return;
    }
    const bool evaluate = action.operand == Operand::Evaluated ||
                          (action.operand == Operand::EvaluatedUnlessFresh && !box_->IsFresh());
    // A line that fails leaves the data set alone; its errors are on show.
    if (evaluate && !runner_->EvaluateQuietly()) {
        return;
    }
    CEvalError& errors = model_.EvalError();
    errors.Reset();
    if (action.change != nullptr) {
        action.change(model_.Environment(), model_.AnswerAt(0).value);
    }
    switch (action.outcome) {
    case Outcome::ShowItemsOrErrors:
        if (errors.HasError()) {
            model_.ShowLines(errors.Messages(), false);
            break;
        }
        ShowDataItems();
        break;
    case Outcome::ShowItems:
        ShowDataItems();
        break;
    case Outcome::ShowDeleted:
        model_.ShowMessage(u"Data deleted");
        break;
    case Outcome::RunDataReload:
        runner_->DataReloadKey();
        break;
    }
}

void CKeypad::InsertDate(std::span<const Text> helpLines) {
    const std::optional<DATE> date = model_.Dialogs().AskDate(LocalNowAsDate());
    if (!date) {
        ShowOneLine(u"Cancelled");
        return;
    }
    SystemTime time{};
    if (VariantTimeToSystemTime(*date, time)) {
        box_->InsertText(FormatDateLiteral(time), 0);
    }
    model_.ShowLines(helpLines, false);
}

// The line now holds the data set's values, to be edited and read back as a list: it is no
// longer an answer that ENTER would run again.
void CKeypad::EditDataSet(std::span<const Text> helpLines) {
    const Text text = DataCommaText(model_.DataSet(), model_.Options().Display());
    box_->ReplaceText(text, static_cast<int32_t>(text.size()));
    box_->SetFresh(false);
    model_.ShowLines(helpLines, false);
}

bool CKeypad::ConfirmAction(std::span<const Text> helpLines) {
    if (model_.Options().showWarnings == 0) {
        return true;
    }
    Text question = helpLines.empty() ? Text() : helpLines.front();
    for (std::size_t i = 1; i < helpLines.size() && !helpLines[i].empty(); ++i) {
        question += u' ' + helpLines[i];
    }
    return model_.Dialogs().AskOkCancel(question);
}

void CKeypad::ShowDataItems() {
    std::vector<Text> lines = DataItemLines(model_.DataSet(), model_.Options().Display());
    if (lines.empty()) {
        model_.ShowMessage(u"Data set is empty");
        pendingPick_ = kPickNone;
        return;
    }
    OfferLines(std::move(lines), u"Data Items", kPickDataItems);
}
