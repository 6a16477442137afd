#pragma once
// The model's dialogs asked on the terminal: each shows its question on the output stream and
// reads the answer as a typed line. Without a terminal to ask on, every dialog is cancelled;
// message boxes are always printed.

#include "console/line_source.h"
#include "engine/dialogs.h"

#include <cstdio>
#include <functional>

class CTerminalDialogs : public CDialogs {
public:
    // `answers` is where the user types, null when there is no terminal; `out` is where the
    // questions and message boxes appear. Both outlive the dialogs.
    CTerminalDialogs(CLineSource* answers, std::FILE* out) : answers_(answers), out_(out) {}

    // A date literal such as #1/31/2024 13:20#, a date such as 1/31/2024, or a day number; an
    // empty line keeps the date offered. Anything else is asked again.
    std::optional<DATE> AskDate(DATE initial) override;
    // The item number typed; an empty line or no number picks nothing.
    std::optional<int> PickItem(TextView title, std::span<const Text> lines) override;
    void ShowMessageBox(TextView text) override;
    // "y" or "yes", in any case, is OK.
    bool AskOkCancel(TextView text) override;
    // An empty line keeps the preset input.
    std::optional<Text> AskText(TextView title, TextView message, TextView input) override;
    // The options have no dialog on a terminal: their list shows, as :options lists them, and
    // the dialog counts as cancelled; :options NAME VALUE sets one.
    bool EditOptions(COptionsSetting& options) override;
    // Plotting is the front end's :plot, set with SetPlot; nothing is drawn without it.
    void ShowPlot(TextView request) override;
    void SetPlot(std::function<void(TextView)> plot) { plot_ = std::move(plot); }

private:
    // The answer typed, without surrounding white space; nothing without a terminal or at the
    // end of its input.
    std::optional<Text> Ask(std::string_view prompt);

    CLineSource* answers_;
    std::FILE* out_;
    std::function<void(TextView)> plot_; // null: no plotting
};
