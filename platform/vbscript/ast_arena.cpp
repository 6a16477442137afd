#include "platform/vbscript/ast_arena.h"

#include <algorithm>

namespace {

constexpr size_t kLastBlockSize = 64 * 1024; // blocks double in size up to this

} // namespace

// A block with room for at least `size` bytes becomes the one allocated from.
void VbsArena::AddBlock(size_t size) {
    const size_t blockSize = std::max(size, nextBlockSize_);
    nextBlockSize_ = std::min(2 * nextBlockSize_, kLastBlockSize);
    blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(blockSize));
    next_ = blocks_.back().get();
    end_ = next_ + blockSize;
}

void VbsArena::Take(VbsArena& other) noexcept {
    blocks_ = std::move(other.blocks_);
    cleanups_ = std::move(other.cleanups_);
    next_ = std::exchange(other.next_, nullptr);
    end_ = std::exchange(other.end_, nullptr);
    nextBlockSize_ = std::exchange(other.nextBlockSize_, kFirstBlockSize);
    other.blocks_.clear();
    other.cleanups_.clear();
}

void VbsArena::Release() noexcept {
    for (auto cleanup = cleanups_.rbegin(); cleanup != cleanups_.rend(); ++cleanup) {
        cleanup->destroy(cleanup->object);
    }
    cleanups_.clear();
    blocks_.clear();
    next_ = nullptr;
    end_ = nullptr;
    nextBlockSize_ = kFirstBlockSize;
}
