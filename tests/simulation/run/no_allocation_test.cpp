// A running level allocates nothing: everything it needs is made when it
// starts. Global operator new is replaced here by a counter that forwards to
// malloc; it only counts while a test has switched it on.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include "simulation/squares/square_click.h"
#include "tests/simulation/level_session_util.h"
#include "tests/tools/showcase_text.h"

namespace {

std::atomic<bool> countingAllocations{false};
std::atomic<long> allocationsSeen{0};

void* CountedAllocation(std::size_t size)
{
    if (countingAllocations.load(std::memory_order_relaxed)) allocationsSeen.fetch_add(1);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* CountedAlignedAllocation(std::size_t size, std::align_val_t align)
{
    if (countingAllocations.load(std::memory_order_relaxed)) allocationsSeen.fetch_add(1);
    const std::size_t alignment = static_cast<std::size_t>(align);
    const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
    if (void* p = std::aligned_alloc(alignment, rounded ? rounded : alignment)) return p;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) { return CountedAllocation(size); }
void* operator new[](std::size_t size) { return CountedAllocation(size); }
void* operator new(std::size_t size, std::align_val_t align) { return CountedAlignedAllocation(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return CountedAlignedAllocation(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
// The nothrow forms too: left to the runtime, what they allocate would be
// freed above by another allocator's free.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return CountedAllocation(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept
{
    try {
        return CountedAlignedAllocation(size, align);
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

namespace {

class NoAllocationTest : public GameTest {};

// Every showcase level (taps, eggs, nests, incubators, delays, fights,
// pickups and their effects) played with the full rules and a click on every
// square now and then, so that interchanges switch and delays let go.
TEST_F(NoAllocationTest, RunningShowcaseLevelsAllocatesNothing)
{
    const std::unique_ptr<LevelGroup> group = ReadShowcaseGroup();
    ASSERT_TRUE(group);
    ASSERT_FALSE(group->levels.empty());
    for (const std::unique_ptr<Level>& level : group->levels) {
        const LevelSetup setup = FullRulesSetup(3);
        auto session = StartSession(*level, setup);
        ASSERT_TRUE(session);
        GameState& game = session->game();

        std::uint32_t objectsSeen = 0;
        allocationsSeen = 0;
        countingAllocations = true;
        for (int frame = 0; frame < 6000 && !session->ended; ++frame) {
            BeginFrameInput(*session);
            if (frame % 97 == 0)
                for (RunningSquare& square : game.squares) clickSquare(game, square);
            const long before = allocationsSeen.load();
            RunFrame(*session, 3);
            // The level's end writes its message: that is after play.
            if (session->ended) allocationsSeen = before;
            objectsSeen = std::max(objectsSeen, game.objects.count);
        }
        countingAllocations = false;

        EXPECT_EQ(allocationsSeen.load(), 0) << level->name.value_or("?");
        EXPECT_GT(objectsSeen, 0u) << level->name.value_or("?");
        CloseLevel(*session);
    }
}

// The counter itself works, or a zero above would prove nothing.
TEST_F(NoAllocationTest, CounterSeesAnAllocation)
{
    allocationsSeen = 0;
    countingAllocations = true;
    auto* made = new int(1);
    countingAllocations = false;
    delete made;
    EXPECT_EQ(allocationsSeen.load(), 1);
}

} // namespace
