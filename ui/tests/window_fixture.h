#pragma once
// The main window over a real model, on Qt's offscreen platform. The execution cycle and the
// state host are small stand-ins that record what the window asked of them. Every fixture gets
// its own settings and documents folders, so starts do not see each other's start files.

#include "engine/calc_eng.h"
#include "engine/cmd_edit.h"
#include "engine/command_runner.h"
#include "engine/program_composition.h"
#include "persistence/state_host.h"
#include "ui/calc_view.h"
#include "ui/cmd_line_edit.h"
#include "ui/info_area_widget.h"
#include "ui/keypad_view.h"
#include "ui/main_frame.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

// Runs answer(dialog) on the modal dialog of type Dialog once it is up, from inside its event
// loop. A dialog the answer left open is cancelled, so a failing answer cannot hang the test.
template <class Dialog, class Answer>
void AnswerModal(Answer answer) {
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
        if (dialog->isVisible()) {
            dialog->reject();
        }
    });
}

// Chooses an entry of a drop-down as the user does, so that it reports the choice.
void ChooseFromList(QComboBox* list, int index);
// Clicks line `row` of the information area's dropped-down list.
void ClickInfoLine(CInfoAreaWidget& info, int row);

class RecordingRunner : public CCommandRunner {
public:
    void EnterKey() override { ++enters; }
    void DataInKey() override { ++dataIns; }
    void DataReloadKey() override { ++reloads; }
    bool EvaluateQuietly() override { return false; }
    void ShowRecordInBox(const CCommandAns&) override {}

    int enters = 0;
    int dataIns = 0;
    int reloads = 0;
};

// With `programs` the program of a state read reaches the model and its engine, which starts it.
class RecordingHost : public CStateHost {
public:
    RecordingHost(CCalcEng& model, CCmdEdit& box, bool programs = false)
        : model_(model), box_(box), programs_(programs) {}

    void CaptureCommand() override { box_.CaptureInto(model_.AnswerAt(0)); }
    void RefreshAll() override {
        ++refreshes;
        model_.DeriveDisplayGroup();
        model_.UpdateKeyLabels();
        StartProgram();
    }
    void RebuildScriptProgram() override { StartProgram(); }
    void LoadProgramLines(std::span<const Text> lines) override {
        if (programs_) {
            ::LoadProgramLines(model_, lines);
        }
    }

    int refreshes = 0;

private:
    void StartProgram() {
        if (programs_) {
            ::RebuildScriptProgram(model_);
        }
    }

    CCalcEng& model_;
    CCmdEdit& box_;
    bool programs_;
};

// A model, its box and a window over them.
struct WindowUnderTest {
    WindowUnderTest();
    void Start(); // shows the window and lets it start

    CCalcEng model;
    CCmdEdit box{model};
    RecordingRunner runner;
    RecordingHost host{model, box};
    CMainFrame frame;

    CCalcView& view() { return frame.View(); }
    CInfoAreaWidget& info() { return view().InfoArea(); }
    CCmdLineEdit& line() { return view().CommandBox(); }
    QPushButton* fixedKey(int32_t position) { return view().Keypad().FixedKeyButton(position); }
    void Press(int32_t position) { QTest::mouseClick(fixedKey(position), Qt::LeftButton); }
    // Clicks line `row` of the dropped-down list.
    void ClickLine(int row);
};

class WindowTest : public ::testing::Test {
protected:
    WindowTest();

    QTemporaryDir home;
    std::unique_ptr<WindowUnderTest> window;
};

// The window over the model's own command box and execution cycle: the whole chain down to the
// script engine, with only the state host recording.
struct CycleWindowUnderTest {
    CycleWindowUnderTest();
    void Enter(const char* command);
    CCmdLineEdit& line() { return frame.View().CommandBox(); }

    CCalcEng model;
    RecordingHost host{model, model.CommandBox()};
    CMainFrame frame{WindowParts{model, model.CommandBox(), model, host}};
};

// That window, started, with settings and documents of the test's own.
class WindowAndCycle : public ::testing::Test {
protected:
    void Enter(const char* command) { cycle.Enter(command); }
    CCmdLineEdit& line() { return cycle.line(); }

    // Set before the model reads them.
    struct Home {
        Home();
        QTemporaryDir folder;
    } home;
    CycleWindowUnderTest cycle;
    CCalcEng& model = cycle.model;
    RecordingHost& host = cycle.host;
    CMainFrame& frame = cycle.frame;
};
