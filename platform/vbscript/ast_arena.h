#pragma once
// Where the nodes of one syntax tree live: built in place in large blocks and destroyed all
// together with the arena, last built first. Moving the arena leaves every node where it is.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

class VbsArena {
public:
    VbsArena() = default;
    VbsArena(VbsArena&& other) noexcept { Take(other); }
    VbsArena& operator=(VbsArena&& other) noexcept {
        if (this != &other) {
            Release();
            Take(other);
        }
        return *this;
    }
    ~VbsArena() { Release(); }

    // A new T built from the arguments; it lives as long as the arena.
    template <class T, class... Args>
    T* New(Args&&... args) {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        T* node = ::new (Allocate(sizeof(T))) T(std::forward<Args>(args)...);
        if constexpr (!std::is_trivially_destructible_v<T>) {
            lastCleanup_ = ::new (Allocate(sizeof(Cleanup)))
                Cleanup{node, [](void* p) { static_cast<T*>(p)->~T(); }, lastCleanup_};
        }
        return node;
    }

    // Room for `count` items of a type that needs no destructor, left unbuilt.
    template <class T>
    T* NewArray(size_t count) {
        static_assert(std::is_trivially_destructible_v<T> && std::is_trivially_copyable_v<T>);
        static_assert(alignof(T) <= alignof(std::max_align_t));
        return static_cast<T*>(Allocate(sizeof(T) * count));
    }

private:
    // The first block suits a one-line script and stays below the sizes for which the
    // allocator first tidies its free lists.
    static constexpr size_t kFirstBlockSize = 960;

    // Kept in the arena, each pointing to the one before, so the last built runs first.
    struct Cleanup {
        void* object;           // a node that needs its destructor run
        void (*destroy)(void*); // runs it
        Cleanup* previous;      // the cleanup of the node built before, if any
    };
    // Stands at the start of each block: the blocks own each other, the last one first.
    struct BlockHeader {
        std::unique_ptr<std::byte[]> previous; // the block filled before this one
    };
    static constexpr size_t kHeaderSize =
        (sizeof(BlockHeader) + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);

    void* Allocate(size_t size) {
        constexpr size_t kAlign = alignof(std::max_align_t);
        size = (size + kAlign - 1) & ~(kAlign - 1);
        if (static_cast<size_t>(end_ - next_) < size) {
            AddBlock(size);
        }
        return std::exchange(next_, next_ + size);
    }
    void AddBlock(size_t size);
    void Take(VbsArena& other) noexcept;
    void Release() noexcept;

    std::unique_ptr<std::byte[]> last_;      // the block allocated from, owning the earlier ones
    std::byte* next_ = nullptr;              // first free byte of the last block
    std::byte* end_ = nullptr;               // end of the last block
    size_t nextBlockSize_ = kFirstBlockSize; // bytes the next block gets
    Cleanup* lastCleanup_ = nullptr;         // of the node built last that needs one
};

// A list of plain items (node links, declarations) whose storage lives in an arena. Growing
// it leaves the old storage to the arena, which frees everything at once. A copy shares the
// items: only the parser adds to a list, while the tree is being built.
template <class T>
class VbsList {
public:
    void Push(VbsArena& arena, const T& item) {
        if (size_ == capacity_) {
            capacity_ = std::max<uint32_t>(kFirstCapacity, 2 * capacity_);
            T* grown = arena.NewArray<T>(capacity_);
            std::uninitialized_copy(items_, items_ + size_, grown);
            items_ = grown;
        }
        std::construct_at(items_ + size_, item);
        ++size_;
    }

    T* begin() { return items_; }
    T* end() { return items_ + size_; }
    const T* begin() const { return items_; }
    const T* end() const { return items_ + size_; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](size_t i) { return items_[i]; }
    const T& operator[](size_t i) const { return items_[i]; }
    T& front() { return items_[0]; }
    const T& front() const { return items_[0]; }

private:
    static constexpr uint32_t kFirstCapacity = 2; // most lists hold one or two items

    T* items_ = nullptr;    // the items, in the arena
    uint32_t size_ = 0;     // items held
    uint32_t capacity_ = 0; // items there is room for
};
