// The bookkeeping both pools (objects and effects) share: a new entry takes
// the first free slot; no free slot lies below firstFree and no used one at
// or above end, so the tick only walks up to end.
#pragma once

#include <algorithm>
#include <cstddef>

// Marks the first free slot taken and returns it (left as it was: the caller
// fills it), or nullptr when the pool is full.
template <typename Pool> auto* ClaimFreeSlot(Pool& pool)
{
    std::size_t i = pool.firstFree;
    while (i < pool.slots.size() && pool.slots[i].inUse()) ++i;
    pool.firstFree = i;
    if (i == pool.slots.size()) return static_cast<decltype(pool.slots.data())>(nullptr);
    pool.firstFree = i + 1;
    pool.end = std::max(pool.end, i + 1);
    ++pool.count;
    return &pool.slots[i];
}

// Whether slot is one of the pool's own.
template <typename Pool, typename Slot> bool PoolHolds(const Pool& pool, const Slot& slot)
{
    return !pool.slots.empty() && &slot >= pool.slots.data() && &slot < pool.slots.data() + pool.slots.size();
}

// Counts a slot of the pool, emptied by the caller, as free again.
template <typename Pool, typename Slot> void ReleaseSlot(Pool& pool, const Slot& slot)
{
    --pool.count;
    pool.firstFree = std::min(pool.firstFree, static_cast<std::size_t>(&slot - pool.slots.data()));
}
