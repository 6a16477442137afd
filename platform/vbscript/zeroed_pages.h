// Large zero-filled storage taken straight from the system: its pages are mapped only when
// first touched, so an engine that runs a few lines never pays for clearing megabytes.

#pragma once

#include <cstddef>
#include <sys/mman.h>
#include <type_traits>

template <typename T>
class VbsZeroedPages {
    static_assert(std::is_trivially_destructible_v<T>, "the pages are unmapped, not destroyed");

public:
    explicit VbsZeroedPages(size_t count) : count_(count) {
        void* pages =
            mmap(nullptr, Bytes(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        data_ = pages == MAP_FAILED ? nullptr : static_cast<T*>(pages);
    }
    ~VbsZeroedPages() {
        if (data_ != nullptr) {
            munmap(data_, Bytes());
        }
    }
    VbsZeroedPages(const VbsZeroedPages&) = delete;
    VbsZeroedPages& operator=(const VbsZeroedPages&) = delete;

    T* get() const { return data_; } // null when the system refused
    T* end() const { return data_ ? data_ + count_ : nullptr; }
    T& operator[](size_t index) const { return data_[index]; }
    explicit operator bool() const { return data_ != nullptr; }

private:
    size_t Bytes() const { return count_ * sizeof(T); }

    T* data_ = nullptr;
    size_t count_;
};
