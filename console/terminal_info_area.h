#pragma once
// The information area on a terminal: it keeps what the model shows, title and lines or a pick
// list, for the front end to print after each command. A list stays dropped down until the user
// picks a line or cancels it, or the model shows something else. A terminal has no status line;
// the stopwatch is read with Intrvl instead.

#include "engine/info_area.h"

#include <cstdint>
#include <vector>

class CTerminalInfoArea : public CInfoArea {
public:
    void SetTitle(TextView title) override;
    void SetLines(std::span<const Text> lines) override;
    void ShowPickList(TextView title, std::span<const Text> lines) override;
    void SetStatusText(TextView) override {}
    void Redraw() override {}
    void FocusCommandBox() override {}

    // The title, unless empty, followed by the lines.
    std::vector<Text> ShownLines() const;
    const Text& Title() const { return title_; }
    const std::vector<Text>& Lines() const { return lines_; }
    // Whether the model showed anything since the last Seen.
    bool Changed() const { return changed_; }
    void Seen() { changed_ = false; }

    // A list dropped down for picking.
    bool IsPicking() const { return picking_; }
    // The list closes with line 0 to count - 1 picked, or with none (-1) when cancelled; the
    // model is told by the caller.
    void ClosePick(int32_t line);
    // The line picked when the list closed last; -1 for none.
    int32_t SelectedLine() const { return selected_; }

private:
    Text title_;
    std::vector<Text> lines_;
    bool changed_ = false;
    bool picking_ = false;
    int32_t selected_ = -1;
};
