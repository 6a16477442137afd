#pragma once
// The model with its keypad attached to fakes: the window's keypad surface, the command box and
// a stand-in for the execution cycle. Keys are pressed and lists picked as the window would.

#include "engine/calc_eng.h"
#include "engine/cmd_edit.h"
#include "engine/command_runner.h"
#include "engine/keypad_surface.h"
#include "engine/tests/fakes.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Fixed key positions, as the default table lays them out.
enum FixedKeyPosition : int32_t {
    kOptionsKey = 0,
    kKeyMapKey = 1,
    kFormatKey = 2,
    kClearKey = 3,
    kBackspaceKey = 4,
    kUnEditKey = 5,
    kMemKey = 6,
    kMInKey = 7,
    kMPlusKey = 8,
    kAnsKey = 9,
    kCmdKey = 10,
    kCInKey = 11,
    kHistKey = 12,
    kMonyKey = 13,
    kTrigKey = 14,
    kDataKey = 15,
    kAlgKey = 16,
    kProgKey = 17,
    kTimeKey = 18,
    kMiscKey = 19,
    kTimesKey = 22,
    kPlusKey = 23,
    kSevenKey = 25,
    kTwoKey = 32,
    kThreeKey = 33,
    kEnterKey = 35,
    kM1Key = 37,
    kC1Key = 38,
    kMIn1Key = 40,
    kCIn1Key = 41,
    kMPlus1Key = 43,
    kValKey = 44,
    kH1Key = 47,
    kDataInKey = 49,
};

class FakeKeypadSurface : public CKeypadSurface {
public:
    FakeKeypadSurface() { enabled.fill(true); }

    void SetFunctionKeyLabel(int32_t position, TextView label) override {
        functionLabels[static_cast<std::size_t>(position)] = Text(label);
    }
    void SetFixedKeyLabel(int32_t position, TextView label) override {
        fixedLabels[position] = Text(label);
    }
    void EnableKeyGroup(KeyGroup group, bool on) override {
        enabled[static_cast<std::size_t>(group)] = on;
    }
    int32_t SelectedLine() const override { return selected; }
    void SaveStartFileSettings(int32_t autoLoad, TextView startFile) override {
        savedAutoLoad = autoLoad;
        savedStartFile = Text(startFile);
        ++settingsSaved;
    }

    bool Enabled(KeyGroup group) const { return enabled[static_cast<std::size_t>(group)]; }

    std::array<Text, 20> functionLabels;
    std::map<int32_t, Text> fixedLabels;
    std::array<bool, kKeyGroupCount> enabled{};
    int32_t selected = -1;
    int32_t savedAutoLoad = 0;
    Text savedStartFile;
    int settingsSaved = 0;
};

// The execution cycle as the keys see it. A quiet evaluation gives the value set beforehand
// (or fails without one); putting a record into the box follows the cycle's rule.
class FakeRunner : public CCommandRunner {
public:
    FakeRunner(CCalcEng& model, CCmdEdit& box) : model_(model), box_(box) {}

    void EnterKey() override { ++enters; }
    void DataInKey() override { ++dataIns; }
    void DataReloadKey() override {
        ++reloads;
        dataSizeAtReload = model_.DataSet().GetSize();
    }
    bool EvaluateQuietly() override {
        ++evaluations;
        if (!value) {
            return false;
        }
        model_.AnswerAt(0).SetValue(*value);
        model_.AnswerAt(0).UpdateShownText(model_.Options().Display());
        return true;
    }
    void ShowRecordInBox(const CCommandAns& record) override {
        box_.ReplaceText(record.EditText(), record.caret);
        if (record.kind == 1) {
            box_.SetFresh();
        }
    }

    std::optional<double> value; // what the line evaluates to; nothing: it fails
    int enters = 0;
    int dataIns = 0;
    int evaluations = 0;
    int reloads = 0;
    int32_t dataSizeAtReload = -1;

private:
    CCalcEng& model_;
    CCmdEdit& box_;
};

inline std::string Utf8(TextView text) {
    return TextToUtf8(text);
}

class KeypadTest : public ::testing::Test {
protected:
    KeypadTest() {
        model.Initialise(area, timer, dialogs);
        model.Options().decimals = 0; // answers show as 5_
        keypad().Attach(surface, box, runner);
        keypad().ShowInitialKeys();
    }

    CKeypad& keypad() { return model.Keypad(); }

    // The user picks line `line` (-1: none) of the list on show and the list closes.
    void Pick(int32_t line) {
        surface.selected = line;
        model.OnPickMade();
    }
    // Opens a category's list with its fixed key and picks the entry of this name.
    void Choose(int32_t categoryKey, TextView name) {
        model.FixedKey(categoryKey);
        const int32_t source = keypad().PendingPick();
        ASSERT_GE(source, 0) << "no list open for " << Utf8(name);
        const int32_t item = keypad().Source(source)->FindByName(name);
        ASSERT_GE(item, 0) << Utf8(name);
        Pick(item);
    }
    // The record as a finished command line with its answer.
    void SetAnswer(CCommandAns& record, TextView text, double value) {
        record.Clear();
        record.text = Text(text);
        record.caret = static_cast<int32_t>(text.size());
        record.SetValue(value);
        record.UpdateShownText(model.Options().Display());
    }
    // The box shows the answer of the command just run, as the cycle leaves it.
    void ShowFreshAnswer(TextView text, double value) {
        SetAnswer(model.AnswerAt(1), text, value);
        CCommandAns& current = model.AnswerAt(0);
        current.CopyFrom(model.AnswerAt(1));
        current.valValue = value;
        current.valText = current.shownText;
        box.SetTextAndCaret(current.shownText, static_cast<int32_t>(current.shownText.size()));
        box.SetFresh();
        model.SetRepeatCount(1);
    }
    void TypeLine(TextView text) {
        box.SetFresh(false);
        box.SetTextAndCaret(text, static_cast<int32_t>(text.size()));
    }
    void SetData(std::span<const double> values) {
        model.DataSet().RemoveAll();
        for (const double v : values) {
            model.DataSet().Add(v);
        }
    }
    std::vector<double> Data() const {
        const auto values = model.DataSet().Values();
        return {values.begin(), values.end()};
    }

    FakeInfoArea area;
    FakeTimer timer;
    FakeDialogs dialogs;
    FakeKeypadSurface surface;
    CCalcEng model;
    CCmdEdit box{model};
    FakeRunner runner{model, box};
};
