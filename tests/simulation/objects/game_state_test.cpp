/*
 * Checks what GameState::Start builds from a level. It refuses a missing or incomplete grid, plays
 * its own copy of the level, sizes the object and effect pools from the level's pool size, and
 * seeds counters, exit locks and the clock from level parameters. Square behaviours are chosen per
 * square, set up in grid order, then followed by one afterSetUp call and the building of the tick
 * list. The last test checks that GameRandom repeats for a repeated seed.
 */
#include "tests/simulation/game_test_util.h"

#include <vector>

#include "simulation/movement/object_turns.h"

namespace {

class GameStateStart : public GameTest {};

TEST_F(GameStateStart, RefusesALevelWithoutAWholeGrid)
{
    std::unique_ptr<GameState> game;
    Level noGrid;
    EXPECT_EQ(GameState::Start(noGrid, HeadlessSetup(), &game), ERR_SANITY);
    Level torn = NewTestLevel(3, 3);
    // Dropping the grid's last element leaves it short of the 3 by 3 size the level declares.
    torn.grid.pop_back();
    EXPECT_EQ(GameState::Start(torn, HeadlessSetup(), &game), ERR_SANITY);
    // A refused start leaves the out-pointer empty.
    EXPECT_FALSE(game);
}

TEST_F(GameStateStart, PlaysItsOwnCopyOfTheLevel)
{
    Level level = PipeRow(3);
    auto game = StartGame(level);
    game->level.Square(1, 0).layers[0].tile = kPipeUpDown;
    // The edit made through the game does not reach the caller's level.
    EXPECT_EQ(level.Square(1, 0).layers[0].tile, kPipeLeftRight);
    EXPECT_EQ(game->squareAt(1, 0)->tiles, &game->level.Square(1, 0));
    // x = 3 is past the three-square row, so no square is returned.
    EXPECT_EQ(game->squareAt(3, 0), nullptr);
}

struct PoolCase {
    std::uint32_t levelPool;
    std::size_t objects;
    std::size_t effects;
};

class PoolSizes : public GameStateStart, public testing::WithParamInterface<PoolCase> {};

TEST_P(PoolSizes, EffectsGetAQuarterOfTheLevelsPool)
{
    Level level = PipeRow(2);
    level.spritePoolSize = GetParam().levelPool;
    auto game = StartGame(level);
    EXPECT_EQ(game->objects.capacity(), GetParam().objects);
    EXPECT_EQ(game->effects.capacity(), GetParam().effects);
}

// Effects get a quarter of the object pool, rounded down: 2048 gives 512 and 257 gives 64. A pool
// of 100 is raised to 256 objects with 64 effects, and an unset pool falls back to 2048 and 512.
INSTANTIATE_TEST_SUITE_P(Levels, PoolSizes,
                         testing::Values(PoolCase{2048, 2048, 512}, PoolCase{257, 257, 64}, PoolCase{100, 256, 64},
                                         PoolCase{kUnsetPoolSize, 2048, 512}),
                         [](const testing::TestParamInfo<PoolCase>& info) { return std::to_string(info.index); });

TEST_F(GameStateStart, CountersStartFromTheLevelsChickens)
{
    Level level = PipeRow(2);
    level.parameters[ChickensAtStart] = 12;
    level.parameters[TargetChickens] = 7;
    level.keys = {2, 0, -1, kUnsetWord};
    auto game = StartGame(level);
    EXPECT_EQ(counterGet(game->counters, ChickenSide, kChickensToRelease), 12u);
    EXPECT_EQ(counterGet(game->counters, ChickenSide, kChickensStillNeeded), 7u);
    EXPECT_EQ(objectsInCirculation(game->counters), 0u);
    // Only the first key, 2, locks its exit; 0, -1, an unset word and index 7, past the four keys,
    // all leave exits open.
    EXPECT_TRUE(game->exitLocked(0));
    EXPECT_FALSE(game->exitLocked(1));
    EXPECT_FALSE(game->exitLocked(2));
    EXPECT_FALSE(game->exitLocked(3));
    EXPECT_FALSE(game->exitLocked(7));
    // The clock starts at TimeLimit times 60.
    EXPECT_EQ(game->clock.remainingTime, level.parameters[TimeLimit] * 60u);
}

// Filled by kTicking's setUp and read by the test below; as globals they must be reset at the
// start of that test.
std::vector<std::pair<int, int>> setUpOrder;
int afterSetUpCalls = 0;

const SquareBehaviour kTicking{
    .name = "ticking",
    .setUp = [](GameState&, RunningSquare& square) { setUpOrder.emplace_back(square.x, square.y); },
    .tick = [](GameState&, RunningSquare& square) { square.state.counts[0] += 1; },
};

// Gives every square with a tile on layer 0 the ticking behaviour, and leaves every other square
// with none.
const SquareBehaviour* TickOnPipes(const LevelSquare& square)
{
    return square.layers[0].tile != kEmptyTile ? &kTicking : nullptr;
}

TEST_F(GameStateStart, BehavioursAreChosenAndSetUpInGridOrder)
{
    setUpOrder.clear();
    afterSetUpCalls = 0;
    Level level = NewTestLevel(3, 3);
    Place(level, 1, 2, kPipeLeftRight);
    Place(level, 0, 1, kPipeUpDown);
    Place(level, 1, 1, kPipeLeftRight);
    GameSetup setup = HeadlessSetup();
    setup.rules.chooseBehaviour = TickOnPipes;
    setup.rules.afterSetUp = [](GameState& game) {
        ++afterSetUpCalls;
        // Runs once, before any square has been added to the tick list.
        EXPECT_EQ(game.tickingSquares.size(), 0u) << "the tick list follows the set-up";
    };
    auto game = StartGame(level, setup);
    // The pipes were placed in a different order, yet set-up runs row by row, y before x.
    EXPECT_EQ(setUpOrder, (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {1, 2}}));
    EXPECT_EQ(afterSetUpCalls, 1);
    EXPECT_EQ(game->squareAt(0, 0)->behaviour, &kPlainSquare) << "no behaviour reads as plain";
    ASSERT_EQ(game->tickingSquares.size(), 3u);
    // One pass adds 1 to counts[0] on each ticking square and on no other.
    runSquareTicks(*game);
    EXPECT_EQ(game->squareAt(1, 1)->state.counts[0], 1u);
    EXPECT_EQ(game->squareAt(0, 0)->state.counts[0], 0u);
}

TEST_F(GameStateStart, TheSameSeedGivesTheSameNumbers)
{
    GameRandom a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const std::uint32_t x = a.below(8);
        EXPECT_EQ(x, b.below(8));
        EXPECT_LT(x, 8u);
        differs |= x != c.below(8);
    }
    EXPECT_TRUE(differs);
    // A bound of 0 yields 0 rather than failing.
    EXPECT_EQ(a.below(0), 0u);
}

} // namespace
