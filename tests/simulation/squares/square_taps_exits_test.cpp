/*
 * Tests taps that release chickens and duck eggs, exits that take chickens out and count them,
 * dead-ends that destroy objects, how long a lit square stays lit, and ducks placed as level
 * obstacles. Tests call releaseChickens, releaseDuckEggs or runTaps directly to control exactly
 * when objects appear. Tick moves objects but never runs taps. Side counters are read through
 * Count.
 */
#include "tests/simulation/squares/square_test_util.h"

#include "ground/settings/settings.h"
#include "simulation/run/level_ducks.h"
#include "simulation/sprites/sprite_pool.h"
#include "simulation/squares/square_exit.h"
#include "simulation/squares/square_lighting.h"
#include "simulation/squares/square_tap.h"

namespace {

class Taps : public GameTest {};
class Exits : public GameTest {};
class DeadEnds : public GameTest {};

// Chickens taps in column 0 of rows 0 and 1, pipes to exits in column 2.
Level TwoTapLevel(std::uint16_t chickens)
{
    // Each row runs tap, pipe, exit from left to right, and the target equals the number of
    // chickens.
    Level level = NewTestLevel(3, 2);
    for (int y = 0; y < 2; ++y) {
        SetTile(level, 0, y, kChickensTap);
        SetTile(level, 1, y, kPipeLeftRight);
        SetTile(level, 2, y, kExit);
    }
    level.parameters[ChickensAtStart] = chickens;
    level.parameters[TargetChickens] = chickens;
    return level;
}

std::uint32_t Count(const GameState& game, CounterSide side, int index) { return counterGet(game.counters, side, index); }

TEST_F(Taps, EachTapReleasesOneChickenAPassInGridOrder)
{
    // Taps are listed in grid order, so the row 0 tap comes first.
    auto game = StartGame(TwoTapLevel(3), SquareSetup());
    ASSERT_EQ(game->chickenTaps.size(), 2u);
    EXPECT_EQ(game->chickenTaps[0]->y, 0);

    // One release pass lets one chicken out of each tap. Starting from 3, that leaves 1 to release
    // with 2 in circulation, in slots 0 and 1 by row.
    releaseChickens(*game);
    EXPECT_EQ(game->objects.count, 2u);
    EXPECT_EQ(Count(*game, ChickenSide, kChickensToRelease), 1u);
    EXPECT_EQ(Count(*game, ChickenSide, kFowlInCirculation), 2u);
    EXPECT_EQ(game->objects.slots[0].squareY, 0u);
    EXPECT_EQ(game->objects.slots[1].squareY, 1u);
    EXPECT_TRUE(Played(33));

    // The second pass releases the last chicken from the first tap only. The third pass finds none
    // left, so the object count stays at 3.
    releaseChickens(*game);
    releaseChickens(*game);
    EXPECT_EQ(game->objects.count, 3u);
    EXPECT_EQ(Count(*game, ChickenSide, kChickensToRelease), 0u);
}

TEST_F(Taps, AFullPoolKeepsTheChickenInTheTap)
{
    Level level = TwoTapLevel(5);
    level.spritePoolSize = kMinPoolSize;
    auto game = StartGame(level, SquareSetup());
    const TileEntry& pipe = TileAt(*game, 1, 0);
    // Fills the pool with ducks until creation fails.
    while (createObject(*game, kDuck, 1, 0, 0, pipe, DirLeft, 0)) {}
    // With no free slot, the release leaves both counters unchanged instead of losing the chicken.
    releaseChickens(*game);
    EXPECT_EQ(Count(*game, ChickenSide, kChickensToRelease), 5u);
    EXPECT_EQ(Count(*game, ChickenSide, kFowlInCirculation), 0u);
    // Freeing slot 7 lets exactly one chicken out, into that slot.
    removeObject(game->objects, game->objects.slots[7]);
    releaseChickens(*game);
    EXPECT_EQ(Count(*game, ChickenSide, kChickensToRelease), 4u);
    EXPECT_EQ(game->objects.slots[7].kind, kChicken);
}

TEST_F(Taps, ChickensComeEveryReleaseDelayTicksFromTickZero)
{
    Level level = TwoTapLevel(10);
    level.parameters[ChickenReleaseDelay] = 10;
    auto game = StartGame(level, SquareSetup());
    std::vector<std::uint32_t> releasedAt;
    // With a delay of 10, releases happen at ticks 0, 10 and 20 within the first 30 ticks. The
    // first is at tick 0, not after a full delay.
    for (std::uint32_t tick = 0; tick < 30; ++tick) {
        const std::uint32_t before = Count(*game, ChickenSide, kChickensToRelease);
        runTaps(*game, tick);
        if (Count(*game, ChickenSide, kChickensToRelease) != before) releasedAt.push_back(tick);
    }
    EXPECT_EQ(releasedAt, (std::vector<std::uint32_t>{0, 10, 20}));
}

TEST_F(Taps, DucksEggsStopAtFifteenSixteenthsOfThePoolAndResume)
{
    Level level = NewTestLevel(2, 2);
    SetTile(level, 0, 0, kDucksEggsTap);
    SetTile(level, 0, 1, kPipeUpDown);
    level.spritePoolSize = 256; // limit 240
    auto game = StartGame(level, SquareSetup());
    ASSERT_EQ(game->duckEggTaps.size(), 1u);
    // Preloads 239 in circulation, so the next egg reaches the 240 limit.
    for (int i = 0; i < 239; ++i) counterIncrement(game->counters, DuckSide, kFowlInCirculation);
    releaseDuckEggs(*game);
    EXPECT_EQ(game->objects.count, 1u);
    EXPECT_EQ(game->objects.slots[0].kind, kDuckEgg);
    EXPECT_EQ(Count(*game, DuckSide, kFirstEggColourCount), 1u);
    EXPECT_TRUE(Played(34));
    releaseDuckEggs(*game); // 240 in circulation now
    EXPECT_EQ(game->objects.count, 1u);
    // Dropping back below the limit lets the following release through.
    counterDecrement(game->counters, DuckSide, kFowlInCirculation);
    releaseDuckEggs(*game);
    EXPECT_EQ(game->objects.count, 2u);
}

// Runs until no object is left or the limit runs out.
void RunUntilEmpty(GameState& game, int limit = 1000)
{
    for (int i = 0; i < limit && game.objects.count > 0; ++i) Tick(game);
}

TEST_F(Exits, AChickenAtTheCentreLeavesAndCountsTowardsTheTarget)
{
    Level level = TwoTapLevel(1);
    level.parameters[TargetChickens] = 1;
    auto game = StartGame(level, SquareSetup());
    releaseChickens(*game);
    // The chicken travels from its tap to the exit, is counted out, and leaves circulation. Sound
    // slot 21 is expected.
    RunUntilEmpty(*game);
    EXPECT_EQ(game->objects.count, 0u);
    EXPECT_EQ(chickensStillNeeded(*game), 0u);
    EXPECT_EQ(game->chickensOut, 1u);
    EXPECT_EQ(Count(*game, ChickenSide, kFowlInCirculation), 0u);
    EXPECT_TRUE(Played(21));
    // Every exit flashes its numbers.
    for (RunningSquare* exit : game->exits) EXPECT_TRUE(squareIsLit(*exit));
}

TEST_F(Exits, AChickenAfterTheTargetIsStillTakenOutOfCirculation)
{
    Level level = TwoTapLevel(2);
    // Target 0 and kChickensStillNeeded forced to 0 model a level whose target is already met.
    level.parameters[TargetChickens] = 0;
    auto game = StartGame(level, SquareSetup());
    counterSet(game->counters, ChickenSide, kChickensStillNeeded, 0);
    releaseChickens(*game);
    RunUntilEmpty(*game);
    EXPECT_EQ(game->objects.count, 0u);
    EXPECT_EQ(chickensStillNeeded(*game), 0u);
    // Counted out all the same: the chickens saved beyond the target.
    EXPECT_EQ(game->chickensOut, 2u);
    EXPECT_EQ(Count(*game, ChickenSide, kFowlInCirculation), 0u);
}

TEST_F(Exits, ALockedExitTurnsTheChickenBackWithoutCountingIt)
{
    Level level = TwoTapLevel(1);
    // With keys {1, 0, 0, 0} the exits are locked. The chicken reaches column 2 without being sent
    // to the centre, walks back to column 1 still alive, and is not counted.
    level.keys = {1, 0, 0, 0};
    auto game = StartGame(level, SquareSetup());
    releaseChickens(*game);
    GameObject& chicken = game->objects.slots[0];
    for (int i = 0; i < 200 && chicken.squareX != 2; ++i) Tick(*game);
    ASSERT_EQ(chicken.squareX, 2u);
    EXPECT_NE(chicken.phase, PhaseBoundForCentre);
    for (int i = 0; i < 200 && chicken.squareX == 2; ++i) Tick(*game);
    EXPECT_EQ(chicken.squareX, 1u);
    EXPECT_TRUE(chicken.inUse());
    EXPECT_EQ(chickensStillNeeded(*game), 1u);
    EXPECT_EQ(game->chickensOut, 0u);
}

TEST_F(Exits, EnoughChickensFollowsCirculationAgainstTheTarget)
{
    Level level = TwoTapLevel(4);
    level.parameters[TargetChickens] = 2;
    auto game = StartGame(level, SquareSetup());
    // Before any release, circulation is 0, which is below the target of 2.
    Tick(*game);
    EXPECT_FALSE(game->exits[0]->state.enoughChickens);
    releaseChickens(*game);
    // Even with exit 0's dirty flag cleared beforehand, both exits report enough once 2 chickens
    // circulate against a target of 2.
    game->exits[0]->dirty = false;
    Tick(*game);
    EXPECT_TRUE(game->exits[0]->state.enoughChickens);
    EXPECT_TRUE(game->exits[1]->state.enoughChickens);
}

// The kind sent into the dead-end and the sound slot expected when it is doomed.
struct DoomCase {
    ObjectKind kind;
    int sound;
};

class DeadEndKinds : public DeadEnds, public testing::WithParamInterface<DoomCase> {};

TEST_P(DeadEndKinds, DoomedOnEntryAndDestroyedAtTheCentre)
{
    const DoomCase& c = GetParam();
    Level level = NewTestLevel(3, 1);
    SetTile(level, 0, 0, kPipeLeftRight);
    SetTile(level, 1, 0, kPipeLeftRight);
    SetTile(level, 2, 0, kDeadEnd);
    auto game = StartGame(level, SquareSetup());
    GameObject* object = createObject(*game, c.kind, 1, 0, 0, TileAt(*game, 1, 0), DirLeft, 0);
    // Circulation is raised by hand so the test can check that the dead-end brings it back to
    // zero.
    counterIncrement(game->counters, SideOf(c.kind), CirculationIndex(c.kind));
    for (int i = 0; i < 200 && object->squareX != 2; ++i) Tick(*game);
    ASSERT_EQ(object->squareX, 2u);
    // On entering, the object is doomed, shown with the destroyed frames, the sound plays and the
    // square lights. The centre then removes the object and its circulation count.
    EXPECT_EQ(object->phase, PhaseDoomed);
    EXPECT_EQ(object->frameSet, game->sprites.destroyed);
    EXPECT_TRUE(Played(c.sound));
    EXPECT_TRUE(squareIsLit(*game->squareAt(2, 0)));
    RunUntilEmpty(*game, 200);
    EXPECT_EQ(game->objects.count, 0u);
    EXPECT_EQ(Count(*game, SideOf(c.kind), CirculationIndex(c.kind)), 0u);
    EXPECT_EQ(objectsInCirculation(game->counters), 0u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DeadEndKinds,
                         testing::Values(DoomCase{kChicken, 17}, DoomCase{kSuperDuck, 18},
                                         DoomCase{ChickenEggOf(2), 16}, DoomCase{kDuckEgg, 16}),
                         [](const testing::TestParamInfo<DoomCase>& info) { return std::to_string(info.index); });

TEST_F(DeadEnds, AnObjectTurnedBackByAnArrowIsNotDoomed)
{
    Level level = NewTestLevel(3, 1);
    SetTile(level, 1, 0, kPipeLeftRight);
    SetTile(level, 2, 0, kDeadEnd);
    // The arrow turns the chicken before it can be doomed, so it stays in PhaseNormal.
    level.Square(2, 0).obstacle = kFirstArrow + DirLeft;
    auto game = StartGame(level, SquareSetup());
    GameObject* object = createObject(*game, kChicken, 1, 0, 0, TileAt(*game, 1, 0), DirLeft, 0);
    for (int i = 0; i < 200 && object->squareX != 2; ++i) Tick(*game);
    EXPECT_EQ(object->phase, PhaseNormal);
}

TEST_F(DeadEnds, IlluminationLastsItsCountdownAndUntilDrawnLit)
{
    Level level = NewTestLevel(1, 1);
    SetTile(level, 0, 0, kDeadEnd);
    auto game = StartGame(level, SquareSetup());
    RunningSquare& square = *game->squareAt(0, 0);
    // Lighting lasts at least its countdown, and longer until the lit square has actually been
    // drawn. After markDrawnLit, the next finished tick clears it.
    lightSquare(square, settings::illuminationcountdowndeadend);
    for (std::uint32_t i = 0; i < settings::illuminationcountdowndeadend + 5; ++i) Tick(*game);
    EXPECT_TRUE(squareIsLit(square)); // never drawn
    markDrawnLit(square);
    Tick(*game);
    EXPECT_FALSE(squareIsLit(square));
    // With a countdown of 3 and already drawn, the square is still lit after two ticks and unlit
    // after the third.
    lightSquare(square, 3);
    markDrawnLit(square);
    Tick(*game);
    Tick(*game);
    EXPECT_TRUE(squareIsLit(square));
    Tick(*game);
    EXPECT_FALSE(squareIsLit(square));
}

TEST_F(Taps, LevelDucksStartHalfwayAndLeaveTheirObstacle)
{
    Level level = NewTestLevel(3, 1);
    for (int x = 0; x < 3; ++x) SetTile(level, x, 0, kPipeLeftRight);
    // A duck obstacle pointing right becomes a kDuck object at game start. It heads right at
    // pathStep 64, the obstacle is cleared, and the duck is counted in duck-side circulation.
    level.Square(1, 0).obstacle = kFirstDuck + DirRight;
    auto game = StartGame(level, SquareSetup());
    ASSERT_EQ(game->objects.count, 1u);
    const GameObject& duck = game->objects.slots[0];
    EXPECT_EQ(duck.kind, kDuck);
    EXPECT_EQ(duck.heading, DirRight);
    EXPECT_EQ(duck.pathStep, 64u);
    EXPECT_EQ(game->level.Square(1, 0).obstacle, kNoObstacle);
    EXPECT_EQ(Count(*game, DuckSide, kFowlInCirculation), 1u);
}

} // namespace
