#pragma once
// The information area on a terminal: it keeps what the model shows, title and lines or a pick
// list, for the front end to print after each command. A list stays dropped down until the user
// picks a line or cancels it, or the model shows something else. A terminal has no status line;
// the stopwatch is read with Intrvl instead. Most answers' pages are never printed, so a page is
// kept as it came and read only when its lines are wanted.

#include "engine/info_area.h"
#include "engine/info_page.h"

#include <cstdint>
#include <optional>
#include <vector>

class CTerminalInfoArea : public CInfoArea {
public:
    void SetTitle(TextView title) override;
    void SetLines(std::span<const Text> lines) override;
    void ShowPickList(TextView title, std::span<const Text> lines) override;
    void SetStatusText(TextView) override {}
    void Redraw() override {}
    void FocusCommandBox() override {}
    void Show(TextView title, std::span<const Text> lines) override;
    void ShowPage(const CInfoPage& page) override;

    // The title, unless empty, followed by the lines.
    std::vector<Text> ShownLines();
    const Text& Title();
    const std::vector<Text>& Lines();
    // Whether the model showed anything since the last Seen.
    bool Changed();
    void Seen();

    // A list dropped down for picking.
    bool IsPicking();
    // The list closes with line 0 to count - 1 picked, or with none (-1) when cancelled; the
    // model is told by the caller.
    void ClosePick(int32_t line);
    // The line picked when the list closed last; -1 for none.
    int32_t SelectedLine() const { return selected_; }

private:
    // The kept page goes on show as the model would have shown it at once.
    void ShowKeptPage();

    Text title_;
    std::vector<Text> lines_;
    bool changed_ = false;
    std::optional<CInfoPage> page_; // shown, its lines not read yet
    bool pageSeen_ = false;         // Seen came after the kept page
    bool picking_ = false;          // the lines are a list dropped down
    int32_t selected_ = -1;         // the line picked when the list closed
};
