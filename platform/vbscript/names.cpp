#include "platform/vbscript/names.h"

#include <algorithm>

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

// FNV-1a over the folded characters, so every spelling of a name hashes alike.
uint32_t FoldedHash(TextView spelling) {
    uint32_t hash = 2166136261u;
    for (const char16_t c : spelling) {
        hash = (hash ^ Fold(c)) * 16777619u;
    }
    return hash;
}

} // namespace

size_t VbsNameTable::Slot(TextView spelling, uint32_t hash) const {
    const size_t mask = slots_.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const uint32_t held = slots_[slot];
        if (held == 0) {
            return slot;
        }
        const Entry& entry = entries_[held - 1];
        if (entry.hash == hash && entry.length == spelling.size()) {
            const TextView folded = Folded(held - 1);
            if (std::equal(spelling.begin(), spelling.end(), folded.begin(),
                           [](char16_t c, char16_t f) { return Fold(c) == f; })) {
                return slot;
            }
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
    const uint32_t hash = FoldedHash(spelling);
    const size_t slot = Slot(spelling, hash);
    if (slots_[slot] != 0) {
        return slots_[slot] - 1;
    }
    const auto id = static_cast<VbsNameId>(entries_.size());
    entries_.push_back(
        Entry{static_cast<uint32_t>(chars_.size()), static_cast<uint32_t>(spelling.size()), hash});
    const size_t start = chars_.size();
    chars_.resize(start + 2 * spelling.size());
    std::copy(spelling.begin(), spelling.end(), chars_.begin() + static_cast<ptrdiff_t>(start));
    std::transform(spelling.begin(), spelling.end(),
                   chars_.begin() + static_cast<ptrdiff_t>(start + spelling.size()), Fold);
    slots_[slot] = id + 1;
    return id;
}

std::optional<VbsNameId> VbsNameTable::Find(TextView spelling) const {
    if (slots_.empty()) {
        return std::nullopt;
    }
    const uint32_t held = slots_[Slot(spelling, FoldedHash(spelling))];
    if (held == 0) {
        return std::nullopt;
    }
    return held - 1;
}
