#pragma once
// Counts the heap allocations of the program that links allocation_count.cpp in.

#include <cstddef>

// operator new calls since the program started.
size_t AllocationCount();
