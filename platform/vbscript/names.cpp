#include "platform/vbscript/names.h"

#include <algorithm>
#include <array>

namespace {

constexpr size_t kFirstSlotCount = 16; // a power of two, as every slot count
constexpr size_t kCharsPerSlot = 8;    // room reserved for names: two forms of a short name

// TextFoldCase, with ASCII, by far the most common in names, folded here without a call.
char16_t Fold(char16_t c) {
    if (c < 0x80) {
        return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 0x20) : c;
    }
    return TextFoldCase(c);
}

// A name folded once, on the stack when it is no longer than names usually are.
class FoldedName {
public:
    explicit FoldedName(TextView spelling) {
        char16_t* out = buffer_.data();
        if (spelling.size() > buffer_.size()) {
            spill_.resize(spelling.size());
            out = spill_.data();
        }
        uint32_t hash = 2166136261u; // FNV-1a
        for (size_t i = 0; i < spelling.size(); ++i) {
            out[i] = Fold(spelling[i]);
            hash = (hash ^ out[i]) * 16777619u;
        }
        text_ = TextView(out, spelling.size());
        hash_ = hash;
    }
    FoldedName(const FoldedName&) = delete;
    FoldedName& operator=(const FoldedName&) = delete;

    TextView Text() const { return text_; }
    uint32_t Hash() const { return hash_; }

private:
    std::array<char16_t, 64> buffer_; // the folded name when it fits
    ::Text spill_;                    // the folded name when it does not
    TextView text_;                   // the folded name, in one of them
    uint32_t hash_ = 0;               // hash of the folded name
};

} // namespace

size_t VbsNameTable::Slot(TextView folded, uint32_t hash) const {
    const size_t mask = slots_.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const uint32_t held = slots_[slot];
        if (held == 0 || (entries_[held - 1].hash == hash && Folded(held - 1) == folded)) {
            return slot;
        }
    }
}

void VbsNameTable::Rehash(size_t slotCount) {
    slots_.assign(slotCount, 0);
    entries_.reserve(slotCount / 2);
    chars_.reserve(slotCount * kCharsPerSlot);
    const size_t mask = slotCount - 1;
    for (size_t id = 0; id < entries_.size(); ++id) {
        size_t slot = entries_[id].hash & mask;
        while (slots_[slot] != 0) {
            slot = (slot + 1) & mask;
        }
        slots_[slot] = static_cast<uint32_t>(id + 1);
    }
}

void VbsNameTable::Reserve(size_t names) {
    size_t slotCount = kFirstSlotCount;
    while (slotCount < 2 * names) {
        slotCount *= 2;
    }
    if (slotCount > slots_.size()) {
        Rehash(slotCount);
    }
}

VbsNameId VbsNameTable::Intern(TextView spelling) {
    // At most half the slots are used, so a probe soon meets an empty one.
    if (slots_.size() < 2 * (entries_.size() + 1)) {
        Rehash(std::max(kFirstSlotCount, 2 * slots_.size()));
    }
    const FoldedName folded(spelling);
    const size_t slot = Slot(folded.Text(), folded.Hash());
    if (slots_[slot] != 0) {
        return slots_[slot] - 1;
    }
    const auto id = static_cast<VbsNameId>(entries_.size());
    entries_.push_back(Entry{static_cast<uint32_t>(chars_.size()),
                             static_cast<uint32_t>(spelling.size()), folded.Hash()});
    chars_.append(spelling);
    chars_.append(folded.Text());
    slots_[slot] = id + 1;
    return id;
}

std::optional<VbsNameId> VbsNameTable::Find(TextView spelling) const {
    if (slots_.empty()) {
        return std::nullopt;
    }
    const FoldedName folded(spelling);
    const uint32_t held = slots_[Slot(folded.Text(), folded.Hash())];
    if (held == 0) {
        return std::nullopt;
    }
    return held - 1;
}
