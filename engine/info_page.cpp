#include "engine/info_page.h"

#include "display/info_lines.h"
#include "platform/text/format.h"

#include <utility>

namespace {

// The repeat count and, when the run appended values, the position of the first of them go in
// front of the first line.
void LabelFirstLine(std::vector<Text>& lines, InfoLabel label) {
    if (lines.empty()) {
        return;
    }
    Text& line = lines.front();
    const bool repeated = label.repeatCount > 1;
    if (label.firstAppended > 0) {
        line = repeated ? FormatText(u"D%d R%d: %s", label.firstAppended, label.repeatCount, line)
                        : FormatText(u"D%d: %s", label.firstAppended, line);
    } else if (repeated) {
        line = FormatText(u"R%d: %s", label.repeatCount, line);
    }
}

} // namespace

CInfoPage::CInfoPage(std::vector<Text> lines, InfoLabel label) : lines_(std::move(lines)) {
    LabelFirstLine(lines_, label);
}

CInfoPage::CInfoPage(const InfoAnswer& answer, InfoLabel label)
    : pending_(Pending{answer, label}) {}

const std::vector<Text>& CInfoPage::Lines() const {
    if (pending_) {
        const InfoAnswer& answer = pending_->answer;
        lines_ = BuildInfoLines(answer.kind, answer.value, answer.options);
        LabelFirstLine(lines_, pending_->label);
        pending_.reset();
    }
    return lines_;
}
