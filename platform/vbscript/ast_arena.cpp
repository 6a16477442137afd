#include "platform/vbscript/ast_arena.h"

#include <algorithm>

namespace {

constexpr size_t kLastBlockSize = 64 * 1024; // blocks double in size up to this

} // namespace

// A block with room for at least `size` bytes becomes the one allocated from.
void VbsArena::AddBlock(size_t size) {
    const size_t blockSize = std::max(size, nextBlockSize_);
    nextBlockSize_ = std::min(2 * nextBlockSize_, kLastBlockSize);
    auto block = std::make_unique_for_overwrite<std::byte[]>(kHeaderSize + blockSize);
    ::new (block.get()) BlockHeader{std::move(last_)};
    last_ = std::move(block);
    next_ = last_.get() + kHeaderSize;
    end_ = next_ + blockSize;
}

void VbsArena::Take(VbsArena& other) noexcept {
    last_ = std::move(other.last_);
    next_ = std::exchange(other.next_, nullptr);
    end_ = std::exchange(other.end_, nullptr);
    nextBlockSize_ = std::exchange(other.nextBlockSize_, kFirstBlockSize);
    lastCleanup_ = std::exchange(other.lastCleanup_, nullptr);
}

void VbsArena::Release() noexcept {
    for (Cleanup* cleanup = lastCleanup_; cleanup != nullptr; cleanup = cleanup->previous) {
        cleanup->destroy(cleanup->object);
    }
    lastCleanup_ = nullptr;
    while (last_) {
        auto* header = std::launder(reinterpret_cast<BlockHeader*>(last_.get()));
        std::unique_ptr<std::byte[]> previous = std::move(header->previous);
        header->~BlockHeader();
        last_ = std::move(previous);
    }
    next_ = nullptr;
    end_ = nullptr;
    nextBlockSize_ = kFirstBlockSize;
}
