#pragma once
// The view of the main window, "Vantor": the command box, the information area and the keypad,
// one above the other, the last two sharing the height as the user drags the split between them.
// It starts the model once it is first shown (the start file is read
// then), routes the menu and command-bar commands to the model and scales keys and fonts with
// its size.

#include "persistence/state_files.h"
#include "platform/registry/registry.h"
#include "ui/answer_clip.h"
#include "ui/dialogs_qt.h"
#include "ui/history_recall.h"
#include "ui/timer_service_qt.h"
#include "ui/window_parts.h"

#include <QWidget>

class CCmdLineEdit;
class CInfoAreaWidget;
class CKeypadView;
class CRunNotice;
class QSplitter;

class CCalcView : public QWidget {
    Q_OBJECT

public:
    explicit CCalcView(WindowParts parts, QWidget* parent = nullptr);
    ~CCalcView() override;

    // The model's start-up and the start file; once.
    void Start();
    bool IsStarted() const { return started_; }
    // What the window shows and takes while a command or the program's start runs.
    CRunNotice& RunNotice() const { return *notice_; }
    // The auto-save at close.
    void Close();
    // Whether the close saved what it had to: not when the start file was kept (it did not
    // read, or another session holds it) or its write failed.
    bool ClosedWithState() const { return closedWithState_; }

    // The File menu.
    void UpdateStartFile();
    void ReadStartFile();
    void SaveNewFile();
    void UpdateFile();
    void ReadFile();
    // The Tools menu: the user constants edited on a copy, stored back on OK and declared by
    // the rebuilt script program.
    void EditConstants();
    // The Tools menu's program editor: on OK its text becomes the program code and the script
    // program is rebuilt.
    void EditVBScript();
    // The command bar.
    void EnterHelpMode();
    void StepInfoPage(int delta);
    // The latest answer to the clipboard in the form asked for; the selection instead where
    // there is one.
    void CopyAnswer(AnswerForm form);

    CCmdLineEdit& CommandBox() const { return *box_; }
    CInfoAreaWidget& InfoArea() const { return *info_; }
    CKeypadView& Keypad() const { return *keypad_; }
    QSplitter& Split() const { return *split_; }
    CProfile& Profile() { return profile_; }
    CQtTimerService& Timer() { return timer_; }
    // The key font's pixel size at the present size.
    int KeyFontSize() const;

signals:
    // The model's Plot entry: the request to draw, or empty for the Plot view as it is.
    void PlotAsked(const QString& request);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Scale of the present size to the keypad's original one.
    double Scale() const;
    void WriteComponent(bool newFile);

    WindowParts parts_;
    CInfoAreaWidget* info_; // owned by the view
    CCmdLineEdit* box_;     // owned by the view
    CKeypadView* keypad_;   // owned by the view
    QSplitter* split_;      // owned by the view
    CRunNotice* notice_;    // owned by the information area
    CQtTimerService timer_;
    CQtDialogs dialogs_;
    CProfile profile_;
    CStateFiles files_;
    CHistoryRecall history_;
    bool started_ = false;
    bool closedWithState_ = true;
};
