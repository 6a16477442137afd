#pragma once
// The model's dialogs as Qt dialogs over the window, each run modally.

#include "engine/dialogs.h"

#include <functional>

class QWidget;

class CQtDialogs : public CDialogs {
public:
    // The parent and the options, whose workday calendar the date dialog marks, outlive the
    // dialogs. Plotting goes to `showPlot`: the Plot view is the main frame's.
    CQtDialogs(QWidget& parent, const COptionsSetting& options,
               std::function<void(TextView)> showPlot)
        : parent_(parent), options_(options), showPlot_(std::move(showPlot)) {}

    std::optional<DATE> AskDate(DATE initial) override;
    std::optional<int> PickItem(TextView title, std::span<const Text> lines) override;
    void ShowMessageBox(TextView text) override;
    bool AskOkCancel(TextView text) override;
    std::optional<Text> AskText(TextView title, TextView message, TextView input) override;
    bool EditOptions(COptionsSetting& options) override;
    void ShowPlot(TextView request) override { showPlot_(request); }

private:
    QWidget& parent_;
    const COptionsSetting& options_;
    std::function<void(TextView)> showPlot_;
};

// The text prompt over `parent`: the input line's text on OK, nothing on Cancel.
std::optional<Text> AskTextPrompt(QWidget& parent, TextView title, TextView message,
                                  TextView input);

// The application's title in every message box.
inline constexpr const char* kApplicationTitle = "Vantor";
