// The information area's services and the information pages of the current command.

#include "engine/calc_eng.h"

#include <algorithm>
#include <utility>

namespace {

constexpr TextView kCloseHelpLine = u">> Tap here to close <<";

} // namespace

void CCalcEng::ShowMessage(TextView text) {
    if (!text.empty()) {
        infoArea_->Show(text, {});
    }
}

void CCalcEng::ClearInfo() {
    infoArea_->Show(u"", {});
}

void CCalcEng::ShowLines(std::span<const Text> lines, bool asList) {
    if (!HasTitleLine(lines)) {
        return;
    }
    if (!asList) {
        infoArea_->Show(lines.front(), lines.subspan(1));
    } else if (lines.size() == 1) {
        infoArea_->ShowPickList(lines.front(), {});
    } else {
        infoArea_->ShowPickList(u"", lines);
    }
}

void CCalcEng::ShowPickList(std::span<const Text> lines, TextView title) {
    infoArea_->ShowPickList(title, lines);
}

void CCalcEng::ShowHelp(std::span<const Text> lines, TextView title) {
    pickResultLines_.assign(lines.begin(), lines.end());
    pickResultLines_.emplace_back(kCloseHelpLine);
    ShowPickList(pickResultLines_, title);
}

void CCalcEng::PushInfoPage(CInfoPage page) {
    infoPages_.push_front(std::move(page));
    if (infoPages_.size() > kMaxInfoPages) {
        infoPages_.pop_back();
    }
    infoArea_->ShowPage(infoPages_.front());
    currentPage_ = 0;
}

void CCalcEng::StepInfoPage(int delta) {
    if (infoPages_.empty()) {
        return;
    }
    const int last = static_cast<int>(infoPages_.size()) - 1;
    currentPage_ = std::clamp(currentPage_ + delta, 0, last);
    infoArea_->ShowPage(infoPages_[static_cast<std::size_t>(currentPage_)]);
}

void CCalcEng::ClearInfoPages() {
    infoPages_.clear();
    currentPage_ = 0;
}
