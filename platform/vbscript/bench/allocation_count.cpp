// Replaces the global operator new of the benchmark program with one that counts its calls.

#include "platform/vbscript/bench/allocation_count.h"

#include <cstdlib>
#include <new>

namespace {

size_t gAllocations = 0; // operator new calls so far; the benchmarks run on one thread

} // namespace

size_t AllocationCount() {
    return gAllocations;
}

void* operator new(size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
