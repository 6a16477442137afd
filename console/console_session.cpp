#include "console/console_session.h"

CConsoleSession::CConsoleSession(SessionTerminal terminal)
    : keypad_(infoArea_,
              [this](int32_t, TextView) {
                  // Only a run that uses the profile's start file keeps its settings.
                  if (mode_ == StartFileMode::Profile) {
                      files_.SaveStartSettings(profile_);
                  }
              }),
      timer_(terminal.bell), dialogs_(terminal.answers, terminal.out), files_(model_, host_),
      profile_(StateProfile()) {}

bool CConsoleSession::Start(const ConsoleOptions& options, StartFileHold hold) {
    mode_ = options.startFile;
    stateFile_ = TextFromUtf8(options.stateFile);
    CScriptSite& site = model_.ScriptSite();
    if (options.noProgram) {
        site.HoldPrograms();
    }
    model_.Initialise(infoArea_, timer_, dialogs_);
    model_.Keypad().Attach(keypad_, model_.CommandBox(), runWatch_);
    model_.Keypad().ShowInitialKeys();
    switch (mode_) {
    case StartFileMode::Profile:
        files_.Start(profile_, hold);
        break;
    case StartFileMode::File: {
        COptionsSetting& settings = model_.Options();
        settings.startFile = stateFile_;
        settings.autoLoad = 1;
        files_.OpenStartFile(stateFile_, hold, false);
        break;
    }
    case StartFileMode::Fresh:
        host_.RefreshAll();
        break;
    }
    if (options.noProgram) {
        // The stored program stays out until another one is read or edited in.
        site.HoldProgram(site.ProgramText());
    }

    COptionsSetting& settings = model_.Options();
    keptFormat_ = settings.displayFormat;
    keptDecimals_ = settings.decimals;
    runFormat_ = options.displayFormat;
    runDecimals_ = options.decimals;
    settings.displayFormat = runFormat_.value_or(settings.displayFormat);
    settings.decimals = runDecimals_.value_or(settings.decimals);
    // The display-group key steps on from the run's format.
    model_.DeriveDisplayGroup();
    model_.UpdateKeyLabels();
    return hold.readOnlyWhenBusy || !files_.StartFileInUse();
}

bool CConsoleSession::Finish() {
    COptionsSetting& settings = model_.Options();
    const DisplayOptions stored = StoredDisplay();
    settings.displayFormat = stored.displayFormat;
    settings.decimals = stored.decimals;
    bool saved = true;
    switch (mode_) {
    case StartFileMode::Profile:
        saved = files_.Close(profile_);
        break;
    case StartFileMode::File:
        // A state read during the run may have named another start file.
        settings.startFile = stateFile_;
        saved = files_.CloseStartFile();
        break;
    case StartFileMode::Fresh:
        break;
    }
    // The start said why; the end of a long session reminds.
    if (!files_.KeptNotice().empty()) {
        dialogs_.ShowMessageBox(u"The state was not saved to " + settings.startFile);
    }
    return saved;
}

KeyResult CConsoleSession::TakeOptions(const COptionsSetting& edited) {
    if (edited.displayFormat != model_.Options().displayFormat) {
        runFormat_.reset();
    }
    if (edited.decimals != model_.Options().decimals) {
        runDecimals_.reset();
    }
    return Watch([this, &edited] {
        model_.Options() = edited;
        model_.ApplyOptions();
    });
}

bool CConsoleSession::WriteFile(Component component, TextView path) {
    return WriteStored([&] { return files_.WriteFile(component, path); });
}

bool CConsoleSession::UpdateStartFile() {
    return WriteStored([this] { return files_.UpdateStartFile(); });
}

DisplayOptions CConsoleSession::StoredDisplay() const {
    DisplayOptions display = model_.Options().Display();
    if (runFormat_ && display.displayFormat == *runFormat_) {
        display.displayFormat = keptFormat_;
    }
    if (runDecimals_ && display.decimals == *runDecimals_) {
        display.decimals = keptDecimals_;
    }
    return display;
}

bool CConsoleSession::WriteStored(const std::function<bool()>& write) {
    COptionsSetting& settings = model_.Options();
    const DisplayOptions shown = settings.Display();
    const DisplayOptions stored = StoredDisplay();
    settings.displayFormat = stored.displayFormat;
    settings.decimals = stored.decimals;
    const bool written = write();
    settings.displayFormat = shown.displayFormat;
    settings.decimals = shown.decimals;
    return written;
}

KeyResult CConsoleSession::Press(std::string_view command, bool dataIn) {
    CCmdEdit& box = model_.CommandBox();
    if (!command.empty()) {
        const Text typed = TextFromUtf8(command);
        if (box.IsFresh() && box.GetText().ends_with(u'_')) {
            box.InsertText(typed, 0);
        } else {
            box.ReplaceText(typed, static_cast<int32_t>(typed.size()));
            box.SetFresh(false);
        }
    }
    return Watch([this, dataIn] {
        if (dataIn) {
            runWatch_.DataInKey();
        } else {
            runWatch_.EnterKey();
        }
    });
}

KeyResult CConsoleSession::PressKey(const KeyTarget& key, bool help) {
    return Watch([this, &key, help] {
        if (help) {
            model_.EnterHelpMode();
        }
        switch (key.kind) {
        case KeyTarget::Kind::FixedKey:
            model_.FixedKey(key.position);
            break;
        case KeyTarget::Kind::FunctionKey:
            model_.FunctionKey(key.position);
            break;
        case KeyTarget::Kind::Entry:
            model_.KeyAction(key.position, key.item);
            break;
        }
    });
}

bool CConsoleSession::IsEnabled(const KeyTarget& key) const {
    switch (key.kind) {
    case KeyTarget::Kind::FixedKey:
        return model_.Keypad().IsEnabled(FixedKeyGroup(key.position));
    case KeyTarget::Kind::FunctionKey:
        return model_.Keypad().IsEnabled(KeyGroup::FunctionKeys);
    case KeyTarget::Kind::Entry:
        break;
    }
    return true;
}

KeyResult CConsoleSession::Pick(int32_t line) {
    return Watch([this, line] {
        infoArea_.ClosePick(line);
        model_.OnPickMade();
    });
}

// As a list cancelled in the window: the cancel first, then the list closes with nothing picked.
KeyResult CConsoleSession::CancelPick() {
    return Watch([this] {
        infoArea_.ClosePick(-1);
        model_.OnPickCancelled();
        model_.OnPickMade();
    });
}

KeyResult CConsoleSession::Watch(const std::function<void()>& act) {
    infoArea_.Seen();
    runWatch_.Forget();
    act();
    return runWatch_.Result();
}
