#pragma once
// The information area as the model sees it: one title line above a list of lines, a list that
// can drop down as a pick list, and a one-line status text. The window front end, the terminal
// front end and tests implement it.

#include "platform/text/text.h"

#include <span>

class CInfoPage;

// Lines show with their first line as the title; without one they show nothing.
inline bool HasTitleLine(std::span<const Text> lines) {
    return !lines.empty() && !lines.front().empty();
}

class CInfoArea {
public:
    virtual ~CInfoArea() = default;

    virtual void SetTitle(TextView title) = 0;
    virtual void SetLines(std::span<const Text> lines) = 0;
    // Drops the list down for the user to pick one of the lines.
    virtual void ShowPickList(TextView title, std::span<const Text> lines) = 0;
    // The running timer and the metronome countdown.
    virtual void SetStatusText(TextView text) = 0;
    virtual void Redraw() = 0;
    // Hands the keyboard focus back to the command box.
    virtual void FocusCommandBox() = 0;

    // The title above the lines, redrawn, the focus back in the command box.
    virtual void Show(TextView title, std::span<const Text> lines);
    // The page's lines, as far as they have a title line. An area that is not looked at may keep
    // the page and read its lines only when they are wanted.
    virtual void ShowPage(const CInfoPage& page);
};
