// A running level allocates nothing: everything it needs is made when it
// starts. This test program's operator new counts while a test has switched
// it on (tests/support/replaced_allocation.h).
#include <gtest/gtest.h>

#include <algorithm>

#include "simulation/squares/square_click.h"
#include "tests/simulation/level_session_util.h"
#include "tests/support/replaced_allocation.h"
#include "tests/tools/showcase_text.h"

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
