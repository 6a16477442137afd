#include "persistence/testing/sample_state.h"

#include "engine/key_source.h"

#include <string>

namespace {

void FillRecord(CCommandAns& record, int n) {
    const std::u16string number = TextFromUtf8(std::to_string(n));
    record.kind = n % 3;
    record.text = u"Sin(" + number + u")+Val";
    record.value = n * 1.25 - 7.0;
    record.shownText = number + u"_";
    record.valValue = -n * 0.5;
    record.valText = u"v" + number + u"_";
    record.caret = n % 17 - 10;
}

CFuncDef Entry(int n, int helpLines) {
    const std::u16string number = TextFromUtf8(std::to_string(n));
    CFuncDef entry;
    entry.label = u"Label " + number;
    entry.name = u"N" + number;
    entry.insertText = u"N" + number + u"( , )";
    entry.action = -n;
    entry.value = n / 7.0;
    for (int i = 0; i < helpLines; ++i) {
        entry.helpLines.push_back(u"help " + TextFromUtf8(std::to_string(i)));
    }
    return entry;
}

} // namespace

void FillModel(CCalcEng& model, int32_t dataValues) {
    COptionsSetting& options = model.Options();
    options.angleMode = 1;
    options.decimals = -3;
    options.displayFormat = 11;
    options.tipRate = 0.175;
    options.workStart = 8.5 / 24;
    options.workEnd = 1 + 2.0 / 24; // an overnight shift
    options.firstWorkYear = 1996;
    options.workCalendar.SetWindow(1996);
    options.workCalendar.MarkRange(35000, 35010, true);
    options.workCalendar.MarkRange(36000, 36002, false);
    options.exchangeRate = 0.92;
    options.taxRate = 0.0825;
    options.defineKeyMode = 1;
    options.activeKeyMap = 2;
    options.lastRateSchedule = 6;
    for (std::size_t s = 0; s < options.rateSchedules.size(); ++s) {
        for (std::size_t b = 0; b + 1 < CTax::kBrackets; ++b) {
            options.rateSchedules[s].brackets[b] = {0.01 * static_cast<double>(s + b),
                                                    1000.0 * static_cast<double>(b + 1)};
        }
    }
    options.showTimer = 1;
    options.showWarnings = 0;
    options.autoLoad = 3;
    options.startFile = u"/somewhere/\u00e9t\u00e9 \u20ac.qza";

    model.SetProgramCode(u"Function Sq (x)\t'{A}4\t-1\t0\t\"Sq\"\t\"Sq ( )\"\t\"Square\"\r\n"
                         u"\tSq = x * x\r\nEnd Function\r\n");
    for (int i = 0; i < CCalcEng::kMemories; ++i) {
        FillRecord(model.MemoryAt(i), i);
    }
    for (int i = 0; i < CCalcEng::kSavedCommands; ++i) {
        FillRecord(model.SavedCommandAt(i), 200 + i);
    }
    // A head other than 0, so that the ring's order by age is not its order by slot.
    for (int i = 0; i < 4; ++i) {
        model.AdvanceAnswers();
    }
    for (int r = 0; r < CCalcEng::kAnswerSlots; ++r) {
        FillRecord(model.AnswerAt(r), 300 + r);
    }
    model.DataSet().RemoveAll();
    for (int32_t i = 0; i < dataValues; ++i) {
        model.DataSet().Add(i * 0.1 - 3.0);
    }
    for (int m = 0; m < kKeyMapCount; ++m) {
        for (int k = 0; k < kFunctionKeyCount; ++k) {
            model.KeyMaps()[m][k] = {m + k % 8, u"K" + TextFromUtf8(std::to_string(m * 20 + k))};
        }
    }
    for (int32_t c = kSourceMony; c <= kSourceMisc; ++c) {
        model.Category(c).Procedures().Clear();
        model.Category(c).Constants().Clear();
        for (int i = 0; i < c; ++i) {
            model.Category(c).AddProcedure(Entry(10 * c + i, i % 4));
            model.Category(c).Constants().Add(Entry(100 * c + i, (i + 2) % 11));
        }
    }
}
