#pragma once
// CConsoleSession: the model with its terminal surroundings and the start file, for one run of
// the terminal front end. Lines go into the command box as typed and ENTER or DataIn is pressed
// on the model, keys are pressed and lines picked on it by name; every behaviour of the
// calculator stays the model's.

#include "console/console_options.h"
#include "console/key_names.h"
#include "console/line_source.h"
#include "console/run_watch.h"
#include "console/terminal_dialogs.h"
#include "console/terminal_info_area.h"
#include "console/terminal_keypad.h"
#include "console/terminal_timer.h"
#include "engine/calc_eng.h"
#include "persistence/component.h"
#include "persistence/model_state_host.h"
#include "persistence/state_files.h"
#include "platform/registry/registry.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <string_view>

// Where the session meets the terminal.
struct SessionTerminal {
    CLineSource* answers; // where dialogs read the user's answers; null: no terminal
    std::FILE* out;       // where dialogs and message boxes show
    std::FILE* bell;      // the terminal the beep rings on, or null
};

class CConsoleSession {
public:
    explicit CConsoleSession(SessionTerminal terminal);
    CConsoleSession(const CConsoleSession&) = delete;
    CConsoleSession& operator=(const CConsoleSession&) = delete;

    // The model starts and the state is read as the options say, holding the start file as
    // `hold` says; the display options given hold for the run. With --no-program the stored
    // program is kept but not run. False when the run cannot go on: another session holds the
    // start file.
    bool Start(const ConsoleOptions& options, StartFileHold hold);
    // The state is written as the options said at Start, with the display options it had.
    // False, with a message, when it was not: the start file is kept, or the write failed.
    bool Finish();

    // The command goes into the command box as a typed line (continuing from the Val token of
    // an answer on show when it begins with an operator, else replacing the box's line); an
    // empty command leaves the box as it is. Then the key is pressed.
    KeyResult PressEnter(std::string_view command) { return Press(command, false); }
    KeyResult PressDataIn(std::string_view command) { return Press(command, true); }

    // A key pressed, in help mode when asked: for an entry of the catalogue, what a function key
    // assigned to it does. Keys of a block the model disabled do nothing.
    KeyResult PressKey(const KeyTarget& key, bool help);
    // Whether the key's block takes presses now; define-key mode disables most.
    bool IsEnabled(const KeyTarget& key) const;
    // The list on show closes with line 0 to count - 1 picked, or cancelled, and the model acts
    // on it as on the window's list.
    KeyResult Pick(int32_t line);
    KeyResult CancelPick();
    // What the model did, with the runs it made, on being told of a key, a pick or an edit.
    KeyResult Watch(const std::function<void()>& act);

    // The options record as the options dialog's OK hands it over, applied; a display option it
    // changes is the user's from then on, no longer one set for the run.
    KeyResult TakeOptions(const COptionsSetting& edited);
    // The full state or a component to a file, and the full state to the start file, with the
    // display options the run did not set: those set for the run reach no file.
    bool WriteFile(Component component, TextView path);
    bool UpdateStartFile();

    // Without one (--fresh), the start-file commands are refused.
    bool HasStartFile() const { return mode_ != StartFileMode::Fresh; }

    CCalcEng& Model() { return model_; }
    CTerminalInfoArea& InfoArea() { return infoArea_; }
    const CTerminalKeypad& Keypad() const { return keypad_; }
    CTerminalTimer& Timer() { return timer_; }
    CTerminalDialogs& Dialogs() { return dialogs_; }
    CStateFiles& Files() { return files_; }
    CStateHost& Host() { return host_; }

private:
    KeyResult Press(std::string_view command, bool dataIn);
    // The display options as files are to hold them: a value set for the run gives way to the
    // one it replaced, unless something since (a state read) set it anew.
    DisplayOptions StoredDisplay() const;
    bool WriteStored(const std::function<bool()>& write);

    // The surroundings outlive the model, which uses them until it is gone.
    CTerminalInfoArea infoArea_;
    CTerminalKeypad keypad_;
    CTerminalTimer timer_;
    CTerminalDialogs dialogs_;
    CRunWatch runWatch_{model_};
    CCalcEng model_;
    CModelStateHost host_{model_};
    CStateFiles files_;
    CProfile profile_;
    StartFileMode mode_ = StartFileMode::Fresh;
    Text stateFile_;                 // with StartFileMode::File
    std::optional<int> runFormat_;   // the display options set for the run, and what they
    std::optional<int> runDecimals_; // replaced, put back before the state is written
    int keptFormat_ = 0;
    int keptDecimals_ = 0;
};
