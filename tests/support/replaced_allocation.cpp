// Global operator new and delete for the test programs that want to count or
// fail allocations (tests/support/replaced_allocation.h). Every form goes to
// malloc and free, the nothrow ones too: left to the runtime, what they
// allocate would be freed here by another allocator's free.
#include "tests/support/replaced_allocation.h"

#include <cstdlib>
#include <new>

namespace {

// True only for a request of exactly the size stored in failingAllocationSize. Zero disables
// failing, so a test can make allocations of one size throw.
bool Fails(std::size_t size)
{
    const std::size_t failing = failingAllocationSize.load(std::memory_order_relaxed);
    return failing != 0 && size == failing;
}

void* Allocation(std::size_t size)
{
    // Counting happens before the failure check, so a forced failure is counted too.
    if (countingAllocations.load(std::memory_order_relaxed)) allocationsSeen.fetch_add(1);
    if (Fails(size)) throw std::bad_alloc();
    // A size of zero is passed to malloc as 1, so an empty request still gets a distinct non-null
    // block.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* AlignedAllocation(std::size_t size, std::align_val_t align)
{
    if (countingAllocations.load(std::memory_order_relaxed)) allocationsSeen.fetch_add(1);
    if (Fails(size)) throw std::bad_alloc();
    const std::size_t alignment = static_cast<std::size_t>(align);
    // aligned_alloc takes a size that is a multiple of the alignment. The size is rounded up, so
    // 20 bytes at alignment 16 become 32, and 0 becomes one alignment.
    const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
    if (void* p = std::aligned_alloc(alignment, rounded ? rounded : alignment)) return p;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) { return Allocation(size); }
void* operator new[](std::size_t size) { return Allocation(size); }
void* operator new(std::size_t size, std::align_val_t align) { return AlignedAllocation(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AlignedAllocation(size, align); }
// Every delete form goes to free, since every block comes from malloc or aligned_alloc above.
// Sized and aligned arguments are ignored.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    // Turns the bad_alloc of a real or forced failure into the null result that nothrow callers
    // expect.
    try {
        return Allocation(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
// The array nothrow form reuses the single-object one, so both count and fail the same way.
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept
{
    try {
        return AlignedAllocation(size, align);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t& tag) noexcept
{
    return operator new(size, align, tag);
}
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
