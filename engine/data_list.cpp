#include "engine/data_list.h"

#include "platform/text/text_trim.h"

#include <algorithm>

namespace {

constexpr TextView kOpen = u" = Array(";
constexpr TextView kClose = u")";
constexpr TextView kBetweenCalls = u" : ";

} // namespace

CDataList::CDataList(TextView line) : line_(line) {
    int depth = 0;
    char16_t closing = 0; // the quote or hash that ends the literal we are in
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char16_t c = line[i];
        if (closing != 0) {
            // A doubled quote inside a text stands for one and ends nothing.
            closing = c == closing ? 0 : closing;
        } else if (c == u'"' || c == u'#') {
            closing = c;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            --depth;
        } else if (c == u',' && depth == 0) {
            separators_.push_back(i);
        }
    }
}

std::optional<CDataList::EmptyItem> CDataList::FirstEmptyItem() const {
    if (separators_.empty()) {
        return std::nullopt;
    }
    std::size_t start = 0;
    for (std::size_t item = 0; item < ItemCount(); ++item) {
        const std::size_t end = item < separators_.size() ? separators_[item] : line_.size();
        if (Trim(line_.substr(start, end - start)).empty()) {
            return EmptyItem{static_cast<int32_t>(item + 1), static_cast<int32_t>(start)};
        }
        start = end + 1;
    }
    return std::nullopt;
}

Text CDataList::Joiner(TextView receiver) {
    return Text(kClose) + Text(kBetweenCalls) + Text(receiver) + Text(kOpen);
}

Text CDataList::Script(TextView receiver) const {
    const Text joiner = Joiner(receiver);
    Text script = Text(receiver) + Text(kOpen);
    script.reserve(script.size() + line_.size() +
                   separators_.size() / kItemsPerCall * joiner.size() + kClose.size());
    std::size_t from = 0;
    for (std::size_t k = kItemsPerCall - 1; k < separators_.size(); k += kItemsPerCall) {
        script.append(line_.substr(from, separators_[k] - from)).append(joiner);
        from = separators_[k] + 1;
    }
    script.append(line_.substr(from)).append(kClose);
    return script;
}

int32_t CDataList::LinePosition(int32_t scriptPosition, TextView receiver) const {
    const auto growth = static_cast<int32_t>(Joiner(receiver).size()) - 1;
    int32_t position = scriptPosition - static_cast<int32_t>(receiver.size() + kOpen.size());
    for (std::size_t k = kItemsPerCall - 1; k < separators_.size(); k += kItemsPerCall) {
        const auto joinerAt = static_cast<int32_t>(separators_[k]);
        if (position <= joinerAt) {
            break;
        }
        position = std::max(joinerAt, position - growth);
    }
    return position;
}
