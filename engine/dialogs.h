#pragma once
// The modal dialogs the model opens, from inside a script call (UDate, DView) or for a key, as
// it sees them. The window front end, the terminal front end and tests implement them; each
// call returns only when the user has answered.

#include "platform/com/types.h"
#include "platform/text/text.h"

#include <optional>
#include <span>

class COptionsSetting;

class CDialogs {
public:
    virtual ~CDialogs() = default;

    // The date dialog, opened on `initial`: the chosen date, or nothing when cancelled.
    virtual std::optional<DATE> AskDate(DATE initial) = 0;
    // The lines under a title for the user to choose one by its number, as the lines number
    // their items: that number, or nothing when cancelled or no number was given.
    virtual std::optional<int> PickItem(TextView title, std::span<const Text> lines) = 0;
    // A message box with the application's title and OK.
    virtual void ShowMessageBox(TextView text) = 0;
    // A message box with the application's title, OK and Cancel: true when OK was pressed.
    virtual bool AskOkCancel(TextView text) = 0;
    // The text prompt: a read-only message above an input line preset with `input`. The input
    // line's text on OK, nothing on Cancel.
    virtual std::optional<Text> AskText(TextView title, TextView message, TextView input) = 0;
    // The options dialog on the record given, which it changes only when OK is pressed: true
    // then.
    virtual bool EditOptions(COptionsSetting& options) = 0;
    // Plotting, on the request as the plot view and :plot take it ("Sin(x) 0 360", "data hist",
    // "loan 1000 1 12"); an empty request asks for nothing yet. Failures are shown where the
    // plot would be.
    virtual void ShowPlot(TextView request) = 0;
};
