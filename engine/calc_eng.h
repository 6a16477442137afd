#pragma once
// CCalcEng: the calculator model. One instance lives for the whole run and holds every register
// the user works with, the options, the evaluation error record, the script environment and
// the information pages. It reaches its surroundings only through the interfaces handed to
// Initialise.
//
// Registers are 0-based here and 1-based in every text the user sees.

#include "calculation/data_array.h"
#include "calculation/eval_error.h"
#include "engine/clocks.h"
#include "engine/cmd_edit.h"
#include "engine/command_ans.h"
#include "engine/command_runner.h"
#include "engine/dialogs.h"
#include "engine/func_category.h"
#include "engine/info_area.h"
#include "engine/info_page.h"
#include "engine/keypad.h"
#include "engine/options_setting.h"
#include "engine/timer_service.h"
#include "library/environment_model.h"
#include "library/olvane_environment.h"
#include "platform/text/text.h"
#include "scripting/script_site.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <utility>
#include <vector>

class CCalcEng final : public CCommandRunner, public CEnvironmentModel {
public:
    static constexpr int kAnswerSlots = kAnswers + 1; // and the current record
    static constexpr int kSavedCommands = 10;
    static constexpr std::size_t kMaxInfoPages = 50;

    CCalcEng();
    CCalcEng(const CCalcEng&) = delete;
    CCalcEng& operator=(const CCalcEng&) = delete;

    // The surroundings outlive the model's use of them.
    void Initialise(CInfoArea& infoArea, CTimerService& timer, CDialogs& dialogs);

    // Answers ring: r commands back, 0 being the current record and 1 to 10 the answers A1 to
    // A10. Addressed relative to the head, so A1 always means the command before the current
    // one, whichever command runs.
    CCommandAns& AnswerAt(int r) { return answers_[SlotOf(r)]; }
    const CCommandAns& AnswerAt(int r) const { return answers_[SlotOf(r)]; }
    // The current record becomes A1; the slot that held A10 becomes the current one, its
    // content left for the caller to overwrite.
    void AdvanceAnswers() { head_ = (head_ + 1) % kAnswerSlots; }
    // The ring by storage position, for saving and reading the whole state.
    CCommandAns& AnswerSlot(int slot) { return answers_[slot]; }
    int Head() const { return head_; }

    // Memory M(i+1) and saved command C(i+1); an index beyond the last gives the first.
    CCommandAns& MemoryAt(int i) { return memories_[IndexOfMemory(i)]; }
    CCommandAns& SavedCommandAt(int i) {
        return savedCommands_[i >= 0 && i < kSavedCommands ? i : 0];
    }

    // RCnt: 1 on the first run of a line, one more on each repeat of the same line.
    int32_t RepeatCount() const override { return repeatCount_; }
    void SetRepeatCount(int32_t count) { repeatCount_ = count; }

    // Val of the command now running.
    double ValOfCurrent() const override { return AnswerAt(0).valValue; }
    // Where the value of the wrapped command's assignment lands.
    void SetCurrentAnswer(double v) override { AnswerAt(0).SetValue(v); }

    COptionsSetting& Options() { return options_; }
    const COptionsSetting& Options() const { return options_; }
    CEvalError& EvalError() override { return errors_; }
    CDataArray& DataSet() override { return dataSet_; }
    const CDataArray& DataSet() const { return dataSet_; }
    COlvaneironment& Environment() { return environment_; }
    CScriptSite& ScriptSite() { return scriptSite_; }
    CCmdEdit& CommandBox() { return commandBox_; }
    CCalcClocks& Clocks() { return clocks_; }
    CDialogs& Dialogs() { return *dialogs_; }

    // The user's program code: lines ending in CR LF, holding the user's procedures.
    const Text& ProgramCode() const { return programCode_; }
    void SetProgramCode(Text code) { programCode_ = std::move(code); }

    // The key maps A to D of the function keys, kept with the saved state.
    KeyMapTable& KeyMaps() { return keypad_.KeyMaps(); }
    const KeyMapTable& KeyMaps() const { return keypad_.KeyMaps(); }

    // Lines a script gave with InfoMsg during the run; they replace the answer's usual lines.
    const std::vector<Text>& MessageLines() const override { return messageLines_; }
    void SetMessageLines(std::vector<Text> lines) override { messageLines_ = std::move(lines); }

    // The script functions' view of the model (CEnvironmentModel), in model_environment.cpp.
    double AnswerValue(int r) const override { return AnswerAt(r).value; }
    double MemoryValue(int i) const override { return memories_[IndexOfMemory(i)].value; }
    void StoreMemory(int i, double value) override;
    void NameMemory(int i, Text name) override;
    DisplayOptions Display() const override { return options_.Display(); }
    double TipRate() const override { return options_.tipRate; }
    double TaxRate() const override { return options_.taxRate; }
    double ExchangeRate() const override { return options_.exchangeRate; }
    WorkTime WorkShift() const override;
    const CTax& RateSchedule(int index) const override;
    std::optional<DATE> AskDate(DATE initial) override { return dialogs_->AskDate(initial); }
    std::optional<Text> AskText(TextView title, TextView message, TextView input) override {
        return dialogs_->AskText(title, message, input);
    }
    void ShowMessageBox(TextView text) override { dialogs_->ShowMessageBox(text); }
    double PickDataItem() override;
    double StartBeeps(double count, double interval) override {
        return clocks_.StartBeeps(count, interval);
    }
    double Lap() override { return clocks_.Lap(); }

    // Information area.
    void ShowMessage(TextView text);
    void ClearInfo();
    // The first line is the title, the others are listed below it. As a list (the program
    // rebuild's report), the lines drop down for picking instead.
    void ShowLines(std::span<const Text> lines, bool asList);
    void ShowPickList(std::span<const Text> lines, TextView title);
    // The lines with a closing line after them, shown as a pick list.
    void ShowHelp(std::span<const Text> lines, TextView title);
    const std::vector<Text>& PickResultLines() const { return pickResultLines_; }

    // Information pages: what was shown while the current command was prepared, newest first.
    void PushInfoPage(CInfoPage page);
    void PushInfoPage(std::span<const Text> lines) {
        PushInfoPage(CInfoPage(std::vector<Text>(lines.begin(), lines.end())));
    }
    // Toward newer pages with -1, older with +1, held within the pages there are.
    void StepInfoPage(int delta);
    void ClearInfoPages();
    std::size_t InfoPageCount() const { return infoPages_.size(); }
    const std::vector<Text>& InfoPage(std::size_t page) const { return infoPages_[page].Lines(); }
    int CurrentInfoPage() const { return currentPage_; }

    // Running the command line. ENTER and DataIn repeat a line whose answer the box still shows,
    // counting the runs in RCnt; DataIn also appends the line's values to the data set.
    void EnterKey() override;
    void DataInKey() override;
    void DataReloadKey() override;
    // Where a run's values go: the answer, or the data set, after its values or in their place.
    // The data set changes only once the whole line has run.
    enum class RunInto { Answer, DataAppend, DataReplace };
    // Runs the command box's line into the current record. Advancing makes it A1 with the next
    // line starting from its answer; showing puts the answer into the box. True when the line
    // ran and produced its answer; on failure the caret goes to the error and its messages show.
    bool Execute(bool advance, RunInto into, bool show);
    // Runs the line as its first run, without advancing or showing: the current record then
    // holds its value.
    bool EvaluateQuietly() override;
    // The record's command into the box, an undo step; a record with an answer shows fresh.
    void ShowRecordInBox(const CCommandAns& record) override;

    // The catalogue by source code: the keypad symbols and the seven named categories.
    CFuncCategory& Category(int32_t code) { return categories_[static_cast<std::size_t>(code)]; }
    const CFuncCategory& Category(int32_t code) const {
        return categories_[static_cast<std::size_t>(code)];
    }

    CInfoArea& InfoArea() { return *infoArea_; }

    // Keys, key maps and pick lists, all held by the keypad. The window's key releases and the
    // information area's notifications arrive here.
    CKeypad& Keypad() { return keypad_; }
    const CKeypad& Keypad() const { return keypad_; }
    void FixedKey(int32_t position) { keypad_.FixedKey(position); }
    void FunctionKey(int32_t position) { keypad_.FunctionKey(position); }
    void KeyAction(int32_t source, int32_t item) { keypad_.KeyAction(source, item); }
    void EnterHelpMode() { keypad_.EnterHelpMode(); }
    void OnPickMade() { keypad_.OnPickMade(); }
    void OnPickCancelled() { keypad_.OnPickCancelled(); }
    void ApplyKeyMap(int32_t map) { keypad_.ApplyKeyMap(map); }
    void CycleKeyMap() { keypad_.CycleKeyMap(); }
    void CycleDisplayGroup() { keypad_.CycleDisplayGroup(); }
    void DeriveDisplayGroup() { keypad_.DeriveDisplayGroup(); }
    void UpdateKeyLabels() { keypad_.UpdateKeyLabels(); }
    void ApplyOptions() { keypad_.ApplyOptions(); }
    bool ConfirmAction(std::span<const Text> helpLines) { return keypad_.ConfirmAction(helpLines); }
    void ShowDataItems() { keypad_.ShowDataItems(); }

private:
    static std::size_t IndexOfMemory(int i) {
        return i >= 0 && i < kMemories ? static_cast<std::size_t>(i) : 0;
    }
    int SlotOf(int r) const { return ((head_ - r) % kAnswerSlots + kAnswerSlots) % kAnswerSlots; }
    void RunCommandLine(RunInto into);
    // The run of the wrapped line; false with the caret at the error when it failed.
    bool RunWrapped(TextView command, RunInto into);

    CInfoArea* infoArea_ = nullptr;  // set by Initialise
    CTimerService* timer_ = nullptr; // set by Initialise; runs the 100 ms tick and the beep
    CDialogs* dialogs_ = nullptr;    // set by Initialise; the dialogs script calls open
    CCalcClocks clocks_;             // stopwatch, metronome and their tick
    COlvaneironment environment_;    // the calculator's side of the script functions
    CScriptSite scriptSite_;         // the engine running commands; forwards to environment_
    CCmdEdit commandBox_;            // the command line the front ends mirror
    std::array<CCommandAns, kAnswerSlots> answers_;
    std::array<CCommandAns, kSavedCommands> savedCommands_;
    std::array<CCommandAns, kMemories> memories_;
    COptionsSetting options_;
    int head_ = 0;                      // slot of the current record in the answers ring
    int32_t repeatCount_ = 0;           // RCnt
    CEvalError errors_;                 // what every run reports into
    CDataArray dataSet_;                // the data set, growing 100 values at a time
    std::vector<Text> pickResultLines_; // the lines of the list on offer
    std::vector<Text> messageLines_;    // set by InfoMsg during a run
    Text programCode_;                  // the user's procedures
    std::deque<CInfoPage> infoPages_;   // newest first, at most kMaxInfoPages
    int currentPage_ = 0;               // index of the page on show

    std::array<CFuncCategory, kCategoryCount> categories_; // filled by Initialise
    CKeypad keypad_; // the keys; after the categories, which its sources point at
};
