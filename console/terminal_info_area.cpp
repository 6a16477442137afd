#include "console/terminal_info_area.h"

#include <utility>

void CTerminalInfoArea::SetTitle(TextView title) {
    ShowKeptPage();
    title_ = title;
    changed_ = true;
}

void CTerminalInfoArea::SetLines(std::span<const Text> lines) {
    ShowKeptPage();
    lines_.assign(lines.begin(), lines.end());
    picking_ = false;
    changed_ = true;
}

void CTerminalInfoArea::ShowPickList(TextView title, std::span<const Text> lines) {
    Show(title, lines);
    selected_ = -1;
    picking_ = true;
}

void CTerminalInfoArea::ClosePick(int32_t line) {
    selected_ = line;
    picking_ = false;
}

bool CTerminalInfoArea::IsPicking() {
    ShowKeptPage();
    return picking_;
}

const Text& CTerminalInfoArea::Title() {
    ShowKeptPage();
    return title_;
}

const std::vector<Text>& CTerminalInfoArea::Lines() {
    ShowKeptPage();
    return lines_;
}

// Title and lines together replace whatever a kept page would have shown.
void CTerminalInfoArea::Show(TextView title, std::span<const Text> lines) {
    page_.reset();
    CInfoArea::Show(title, lines);
}

// A page that turns out to have no title line leaves on show what the page before it showed.
void CTerminalInfoArea::ShowPage(const CInfoPage& page) {
    ShowKeptPage();
    page_ = page;
    pageSeen_ = false;
}

void CTerminalInfoArea::ShowKeptPage() {
    if (!page_) {
        return;
    }
    const CInfoPage page = std::move(*page_);
    page_.reset();
    // What was shown before Seen counts as seen: only an unseen page makes a change.
    const bool changed = changed_;
    CInfoArea::ShowPage(page);
    if (pageSeen_) {
        changed_ = changed;
    }
}

std::vector<Text> CTerminalInfoArea::ShownLines() {
    ShowKeptPage();
    std::vector<Text> shown;
    shown.reserve(lines_.size() + 1);
    if (!title_.empty()) {
        shown.push_back(title_);
    }
    shown.insert(shown.end(), lines_.begin(), lines_.end());
    return shown;
}

bool CTerminalInfoArea::Changed() {
    if (!pageSeen_) {
        ShowKeptPage();
    }
    return changed_;
}

void CTerminalInfoArea::Seen() {
    changed_ = false;
    pageSeen_ = true;
}
