#include "platform/vbscript/globals.h"

std::optional<uint32_t> VbsGlobalTable::Find(TextView folded) const {
    const auto found = index_.find(Text(folded));
    if (found == index_.end()) {
        return std::nullopt;
    }
    return found->second;
}

uint32_t VbsGlobalTable::Intern(TextView folded) {
    const auto [found, added] =
        index_.try_emplace(Text(folded), static_cast<uint32_t>(entries_.size()));
    if (added) {
        entries_.emplace_back(std::make_unique<VbsGlobal>())->name = Text(folded);
    }
    return found->second;
}

void VbsGlobalTable::Clear() {
    // Values may be objects whose Class_Terminate looks at globals: empty them in place first.
    // By index: a Class_Terminate may add entries meanwhile.
    for (size_t i = 0; i < entries_.size(); ++i) {
        CVariant old = std::move(entries_[i]->value);
    }
    entries_.clear();
    index_.clear();
}
