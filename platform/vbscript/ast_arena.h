#pragma once
// Where the nodes of one syntax tree live: built in place in large blocks and destroyed all
// together with the arena, last built first. Moving the arena leaves every node where it is.

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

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
            cleanups_.push_back(Cleanup{node, [](void* p) { static_cast<T*>(p)->~T(); }});
        }
        return node;
    }

private:
    struct Cleanup {
        void* object;           // a node that needs its destructor run
        void (*destroy)(void*); // runs it
    };

    void* Allocate(size_t size);
    void Take(VbsArena& other) noexcept;
    void Release() noexcept;

    std::vector<std::unique_ptr<std::byte[]>> blocks_; // the memory, block by block
    std::byte* next_ = nullptr;                        // first free byte of the last block
    std::byte* end_ = nullptr;                         // end of the last block
    std::vector<Cleanup> cleanups_;                    // in the order the nodes were built
};
