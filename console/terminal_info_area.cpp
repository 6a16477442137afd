#include "console/terminal_info_area.h"

void CTerminalInfoArea::SetTitle(TextView title) {
    title_ = title;
    changed_ = true;
}

void CTerminalInfoArea::SetLines(std::span<const Text> lines) {
    lines_.assign(lines.begin(), lines.end());
    picking_ = false;
    changed_ = true;
}

void CTerminalInfoArea::ShowPickList(TextView title, std::span<const Text> lines) {
    SetTitle(title);
    SetLines(lines);
    selected_ = -1;
    picking_ = true;
}

void CTerminalInfoArea::ClosePick(int32_t line) {
    selected_ = line;
    picking_ = false;
}

std::vector<Text> CTerminalInfoArea::ShownLines() const {
    std::vector<Text> shown;
    shown.reserve(lines_.size() + 1);
    if (!title_.empty()) {
        shown.push_back(title_);
    }
    shown.insert(shown.end(), lines_.begin(), lines_.end());
    return shown;
}
