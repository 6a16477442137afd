#include "platform/vbscript/globals.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <utility>

namespace {

// Entries a block holds at least: the built-ins and new names a few commands bring in.
constexpr size_t kMinBlock = 32;
// Characters a block of names holds at least.
constexpr size_t kMinTextBlock = 4096;

} // namespace

uint32_t VbsGlobalTable::Hash(TextView folded) {
    return static_cast<uint32_t>(std::hash<TextView>{}(folded));
}

size_t VbsGlobalTable::Locate(TextView folded, uint32_t hash) const {
    const size_t mask = buckets_.size() - 1;
    size_t at = hash & mask;
    while (buckets_[at].entry != 0 &&
           (buckets_[at].hash != hash || entries_[buckets_[at].entry - 1]->name != folded)) {
        at = (at + 1) & mask;
    }
    return at;
}

void VbsGlobalTable::Rehash(size_t buckets) {
    const std::vector<Bucket> old = std::exchange(buckets_, std::vector<Bucket>(buckets));
    const size_t mask = buckets - 1;
    for (const Bucket& bucket : old) {
        if (bucket.entry == 0) {
            continue;
        }
        size_t at = bucket.hash & mask;
        while (buckets_[at].entry != 0) {
            at = (at + 1) & mask;
        }
        buckets_[at] = bucket;
    }
}

void VbsGlobalTable::Reserve(size_t count) {
    // At most half the places in use keeps the probes short.
    const size_t places = std::bit_ceil(std::max<size_t>((entries_.size() + count) * 2, 16));
    if (places > buckets_.size()) {
        Rehash(places);
    }
    if (blockSize_ - blockUsed_ < count) {
        blockSize_ = std::max(count, kMinBlock);
        blockUsed_ = 0;
        blocks_.push_back(std::make_unique<VbsGlobal[]>(blockSize_));
    }
    if (entries_.capacity() - entries_.size() < count) {
        entries_.reserve(std::max(entries_.size() + count, entries_.capacity() * 2));
    }
}

TextView VbsGlobalTable::Keep(TextView folded) {
    if (textFree_ < folded.size() + 1) {
        textFree_ = std::max(folded.size() + 1, kMinTextBlock);
        textNext_ =
            texts_.emplace_back(std::make_unique_for_overwrite<char16_t[]>(textFree_)).get();
    }
    char16_t* const kept = textNext_;
    std::copy(folded.begin(), folded.end(), kept);
    kept[folded.size()] = u'\0';
    textNext_ += folded.size() + 1;
    textFree_ -= folded.size() + 1;
    return {kept, folded.size()};
}

std::optional<uint32_t> VbsGlobalTable::Find(TextView folded) const {
    if (buckets_.empty()) {
        return std::nullopt;
    }
    const Bucket& bucket = buckets_[Locate(folded, Hash(folded))];
    if (bucket.entry == 0) {
        return std::nullopt;
    }
    return bucket.entry - 1;
}

uint32_t VbsGlobalTable::Intern(TextView folded) {
    Reserve(1);
    const uint32_t hash = Hash(folded);
    Bucket& bucket = buckets_[Locate(folded, hash)];
    if (bucket.entry == 0) {
        VbsGlobal& entry = blocks_.back()[blockUsed_++];
        entry.name = Keep(folded);
        entries_.push_back(&entry);
        bucket = Bucket{static_cast<uint32_t>(entries_.size()), hash};
    }
    return bucket.entry - 1;
}

void VbsGlobalTable::Clear() {
    // Values may be objects whose Class_Terminate looks at globals: empty them in place first.
    // By index: a Class_Terminate may add entries meanwhile.
    for (size_t i = 0; i < entries_.size(); ++i) {
        CVariant old = std::move(entries_[i]->value);
    }
    entries_.clear();
    buckets_.clear();
    blocks_.clear();
    blockSize_ = 0;
    blockUsed_ = 0;
    texts_.clear();
    textNext_ = nullptr;
    textFree_ = 0;
}
