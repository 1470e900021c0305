// The test programs that link tests/support/replaced_allocation.cpp have
// global operator new replaced: it can count allocations, and fail those of
// one size, so that a test can prove code allocates nothing, or see what it
// does when a particular allocation fails.
#pragma once

#include <atomic>
#include <cstddef>

inline std::atomic<bool> countingAllocations{false};
inline std::atomic<long> allocationsSeen{0};
// Allocations of exactly this many bytes fail (nothrow forms give null, the
// others throw std::bad_alloc); 0 fails none.
inline std::atomic<std::size_t> failingAllocationSize{0};
