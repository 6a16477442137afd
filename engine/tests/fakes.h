#pragma once
// Test doubles of the model's surroundings: they record what the model asked for.

#include "engine/dialogs.h"
#include "engine/info_area.h"
#include "engine/options_setting.h"
#include "engine/timer_service.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

class FakeInfoArea : public CInfoArea {
public:
    void SetTitle(TextView text) override { title = Text(text); }
    void SetLines(std::span<const Text> shown) override {
        lines.assign(shown.begin(), shown.end());
    }
    void ShowPickList(TextView text, std::span<const Text> shown) override {
        ++pickLists;
        pickTitle = Text(text);
        pickLines.assign(shown.begin(), shown.end());
    }
    void SetStatusText(TextView text) override { status = Text(text); }
    void Redraw() override { ++redraws; }
    void FocusCommandBox() override { ++focusRequests; }

    Text title = u"(untouched)";
    std::vector<Text> lines{u"(untouched)"};
    int pickLists = 0;
    Text pickTitle;
    std::vector<Text> pickLines;
    Text status;
    int redraws = 0;
    int focusRequests = 0;
};

class FakeTimer : public CTimerService {
public:
    void StartTicks(std::function<void()> onTick) override {
        ++starts;
        tick = std::move(onTick);
    }
    void StopTicks() override { tick = nullptr; }
    void Beep() override { ++beeps; }

    // One tick by hand. The callback runs from a copy, since it may stop the ticks.
    void Fire() {
        const std::function<void()> running = tick;
        running();
    }

    std::function<void()> tick;
    int starts = 0;
    int beeps = 0;
};

// Answers every dialog with the answer set beforehand and records what it was shown.
class FakeDialogs : public CDialogs {
public:
    std::optional<DATE> AskDate(DATE initial) override {
        askedDates.push_back(initial);
        return date;
    }
    std::optional<int> PickItem(TextView title, std::span<const Text> lines) override {
        pickTitle = Text(title);
        pickLines.assign(lines.begin(), lines.end());
        ++picks;
        return item;
    }
    void ShowMessageBox(TextView text) override { messageBoxes.emplace_back(text); }
    bool AskOkCancel(TextView text) override {
        questions.emplace_back(text);
        return ok;
    }
    std::optional<Text> AskText(TextView title, TextView message, TextView input) override {
        prompts.push_back({Text(title), Text(message), Text(input)});
        return typed;
    }
    bool EditOptions(COptionsSetting& options) override {
        ++optionsShown;
        if (editOptions) {
            editOptions(options);
        }
        return ok;
    }
    void ShowPlot(TextView request) override { plots.emplace_back(request); }

    std::optional<DATE> date;  // the date chosen; nothing: cancelled
    std::optional<int> item;   // the item number given; nothing: cancelled
    bool ok = true;            // OK pressed in a message box or the options dialog
    std::optional<Text> typed; // the text prompt's input; nothing: cancelled
    std::function<void(COptionsSetting&)> editOptions; // what the user changes in the options
    std::vector<DATE> askedDates;
    Text pickTitle;
    std::vector<Text> pickLines;
    int picks = 0;
    std::vector<Text> messageBoxes;
    std::vector<Text> questions;
    struct Prompt {
        Text title;
        Text message;
        Text input;
    };
    std::vector<Prompt> prompts;
    int optionsShown = 0;
    std::vector<Text> plots; // the requests plotting was opened with
};
