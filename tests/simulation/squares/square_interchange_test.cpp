/*
 * Tests interchange squares and the control pipes that drive them. Setup moves an interchange into
 * layer 2. A switch flips the tile there between kPoints and kPoints + 1, lights the square and
 * plays a sound, which Played checks by number. Type 1 switches on a player click, type 2 on each
 * entry and type 3 while the square is occupied. A control pipe (a NOCI tile) is split into a pipe
 * in layer 0 and the points in layer 2, and entries into that pipe switch the points. Tests either
 * tick a whole game or call enter and runSquareTicks directly.
 */
#include "tests/simulation/squares/square_test_util.h"

#include "simulation/sprites/sprite_pool.h"
#include "simulation/squares/square_click.h"
#include "simulation/squares/square_interchange.h"
#include "simulation/squares/square_lighting.h"

namespace {

class InterchangeSquares : public GameTest {};

constexpr TileIndex kPoints = 46; // left-right straight, branch up-right in its other state

// Pipe, interchange (in layer `layer`), pipe along one row.
Level InterchangeRow(TileIndex tile, TileType type, int layer = 0)
{
    Level level = NewTestLevel(3, 1);
    SetTile(level, 0, 0, kPipeLeftRight);
    SetTile(level, 1, 0, tile, type, layer);
    SetTile(level, 2, 0, kPipeLeftRight);
    return level;
}

// This reads the running game's copy of the level, which setup rewrites, not the Level that was
// passed in.
const TileLayer& Layer(const GameState& game, int x, int y, int layer)
{
    return game.level.Square(x, y).layers[static_cast<std::size_t>(layer)];
}

// The chicken starts in the leftmost pipe square; tests then tick until it reaches square 1 or 2.
GameObject* ChickenFromTheLeft(GameState& game)
{
    return createObject(game, kChicken, 0, 0, 0, TileAt(game, 0, 0), DirLeft, 0);
}

void TickUntilInSquare(GameState& game, const GameObject& object, std::uint32_t x)
{
    // At most 300 ticks. A failed ASSERT in this helper returns only from the helper, so the
    // calling test carries on.
    for (int i = 0; i < 300 && object.squareX != x; ++i) Tick(game);
    ASSERT_EQ(object.squareX, x);
}

// The interchange is placed in layer 1 with type 1, and setup leaves it in layer 2 with its type,
// with layers 0 and 1 empty.
TEST_F(InterchangeSquares, SetUpMovesTheInterchangeIntoLayerTwo)
{
    auto game = StartGame(InterchangeRow(kPoints, 1, 1), SquareSetup());
    EXPECT_EQ(Layer(*game, 1, 0, 2).tile, kPoints);
    EXPECT_EQ(Layer(*game, 1, 0, 2).type, 1u);
    EXPECT_EQ(Layer(*game, 1, 0, 1).tile, kEmptyTile);
    EXPECT_EQ(Layer(*game, 1, 0, 0).tile, kEmptyTile);
}

struct ClickCase {
    TileType type;
    bool switches;
};

class InterchangeClicks : public InterchangeSquares, public testing::WithParamInterface<ClickCase> {};

// For type 1, a click moves to kPoints + 1 and state 1, lights the square and plays sound 11; a
// second click goes back to kPoints and state 0. Every other type is left unchanged by both
// clicks.
TEST_P(InterchangeClicks, OnlyThePlayerControlledKindSwitchesOnAClick)
{
    const ClickCase& c = GetParam();
    auto game = StartGame(InterchangeRow(kPoints, c.type), SquareSetup());
    RunningSquare& square = *game->squareAt(1, 0);
    clickSquare(*game, square);
    EXPECT_EQ(Layer(*game, 1, 0, 2).tile, c.switches ? kPoints + 1 : kPoints);
    EXPECT_EQ(interchangeState(square), c.switches ? 1u : 0u);
    EXPECT_EQ(squareIsLit(square), c.switches);
    EXPECT_EQ(Played(11), c.switches);
    clickSquare(*game, square);
    EXPECT_EQ(Layer(*game, 1, 0, 2).tile, kPoints);
    EXPECT_EQ(interchangeState(square), 0u);
}

INSTANTIATE_TEST_SUITE_P(Types, InterchangeClicks,
                         testing::Values(ClickCase{0, false}, ClickCase{1, true}, ClickCase{2, false},
                                         ClickCase{3, false}),
                         [](const testing::TestParamInfo<ClickCase>& info) { return std::to_string(info.index); });

// A chicken runs through the static interchange to square 2 while the tile stays as set.
TEST_F(InterchangeSquares, StaticNeverSwitches)
{
    auto game = StartGame(InterchangeRow(kPoints, 0), SquareSetup());
    GameObject* chicken = ChickenFromTheLeft(*game);
    TickUntilInSquare(*game, *chicken, 2);
    EXPECT_EQ(Layer(*game, 1, 0, 2).tile, kPoints);
}

// The first chicken's entry flips the points, yet the chicken keeps the straight path it was given
// before the flip. The second chicken meets the flipped points, takes the up-right branch and
// flips them back.
TEST_F(InterchangeSquares, ObjectControlledSwitchesOnEveryEntryAndKeepsTheObjectsPath)
{
    auto game = StartGame(InterchangeRow(kPoints, 2), SquareSetup());
    GameObject* first = ChickenFromTheLeft(*game);
    TickUntilInSquare(*game, *first, 1);
    EXPECT_EQ(Layer(*game, 1, 0, 2).tile, kPoints + 1);
    EXPECT_TRUE(Played(12));
    EXPECT_EQ(first->heading, DirRight); // the path it was given on entry
    TickUntilInSquare(*game, *first, 2);
    GameObject* second = ChickenFromTheLeft(*game);
    TickUntilInSquare(*game, *second, 1);
    EXPECT_EQ(second->heading, DirUpRight);
    EXPECT_EQ(Layer(*game, 1, 0, 2).tile, kPoints);
}

// An arrow pointing left turns the chicken back inside square 1, and its entry still flips the
// points.
TEST_F(InterchangeSquares, ObjectControlledSwitchesEvenForAnObjectTurnedBack)
{
    Level level = InterchangeRow(kPoints, 2);
    level.Square(1, 0).obstacle = kFirstArrow + DirLeft;
    auto game = StartGame(level, SquareSetup());
    GameObject* chicken = ChickenFromTheLeft(*game);
    TickUntilInSquare(*game, *chicken, 1);
    EXPECT_EQ(chicken->heading, DirLeft);
    EXPECT_EQ(Layer(*game, 1, 0, 2).tile, kPoints + 1);
}

// Type 3 flips when the chicken enters and stays flipped for every tick it remains in square 1. It
// flips back on the first tick after the chicken leaves, which also resets the state to 0.
TEST_F(InterchangeSquares, FullnessControlledHoldsWhileOccupiedAndReturnsTheFirstTickAfter)
{
    auto game = StartGame(InterchangeRow(kPoints, 3), SquareSetup());
    GameObject* chicken = ChickenFromTheLeft(*game);
    TickUntilInSquare(*game, *chicken, 1);
    EXPECT_EQ(Layer(*game, 1, 0, 2).tile, kPoints + 1);
    EXPECT_TRUE(Played(11));
    Tick(*game);
    EXPECT_EQ(Layer(*game, 1, 0, 2).tile, kPoints + 1);
    while (chicken->squareX == 1) {
        EXPECT_EQ(Layer(*game, 1, 0, 2).tile, kPoints + 1);
        Tick(*game);
    }
    EXPECT_EQ(Layer(*game, 1, 0, 2).tile, kPoints);
    EXPECT_EQ(interchangeState(*game->squareAt(1, 0)), 0u);
}

// A column: pipe, NOCI tile 78 (points 46 over an up-down control pipe), pipe.
Level ControlPipeColumn(TileType type)
{
    Level level = NewTestLevel(1, 3);
    SetTile(level, 0, 0, kPipeUpDown);
    SetTile(level, 0, 1, kFirstNoci, type, 3);
    SetTile(level, 0, 2, kPipeUpDown);
    return level;
}

// Both types split the same way: the pipe takes layer 0 with the NOCI tile's type, the points take
// layer 2 with type 0, and layer 3 is emptied.
TEST_F(InterchangeSquares, ControlPipeSetUpSplitsTheTile)
{
    for (TileType type : {0u, 1u}) {
        auto game = StartGame(ControlPipeColumn(type), SquareSetup());
        EXPECT_EQ(Layer(*game, 0, 1, 0), (TileLayer{kPipeUpDown, type, 0}));
        EXPECT_EQ(Layer(*game, 0, 1, 2), (TileLayer{kPoints, 0, 0}));
        EXPECT_EQ(Layer(*game, 0, 1, 3).tile, kEmptyTile);
    }
}

// A chicken moving up travels in the pipe in layer 0. While it is in the middle square the points
// in layer 2 stay flipped, and they flip back once it leaves.
TEST_F(InterchangeSquares, FullnessControlPipeHoldsTheInterchangeSwitchedWhileOccupied)
{
    auto game = StartGame(ControlPipeColumn(0), SquareSetup());
    GameObject* chicken = createObject(*game, kChicken, 0, 0, 0, TileAt(*game, 0, 0), DirUp, 0);
    for (int i = 0; i < 200 && chicken->squareY != 1; ++i) Tick(*game);
    ASSERT_EQ(chicken->squareY, 1u);
    EXPECT_EQ(chicken->layer, 0);
    EXPECT_EQ(Layer(*game, 0, 1, 2).tile, kPoints + 1);
    EXPECT_TRUE(Played(13));
    while (chicken->squareY == 1) {
        EXPECT_EQ(Layer(*game, 0, 1, 2).tile, kPoints + 1);
        Tick(*game);
    }
    EXPECT_EQ(Layer(*game, 0, 1, 2).tile, kPoints);
}

struct ControlEntriesCase {
    int entries;
    bool switched;
};

class ObjectControlPipeEntries : public InterchangeSquares, public testing::WithParamInterface<ControlEntriesCase> {};

// Entries within one tick are settled together by count: 1 and 3 leave the points flipped, while 2
// flips them and back again. The square still lights and plays sound 13 on a net of zero, and the
// pending bits are cleared afterwards.
TEST_P(ObjectControlPipeEntries, EntriesOfOneTickSettleTogether)
{
    const ControlEntriesCase& c = GetParam();
    auto game = StartGame(ControlPipeColumn(1), SquareSetup());
    RunningSquare& square = *game->squareAt(0, 1);
    GameObject* chicken = createObject(*game, kChicken, 0, 1, 0, TileAt(*game, 0, 1), DirUp, 0);
    // Calling enter directly, without movement, lets several entries fall within the same tick.
    for (int i = 0; i < c.entries; ++i) square.behaviour->enter(*game, *chicken, square);
    runSquareTicks(*game);
    EXPECT_EQ(Layer(*game, 0, 1, 2).tile, c.switched ? kPoints + 1 : kPoints);
    EXPECT_TRUE(squareIsLit(square));
    EXPECT_TRUE(Played(13));
    EXPECT_EQ(square.state.flags & (kPendingToggleBit | kControlEnteredBit), 0u);
}

INSTANTIATE_TEST_SUITE_P(Counts, ObjectControlPipeEntries,
                         testing::Values(ControlEntriesCase{1, true}, ControlEntriesCase{2, false},
                                         ControlEntriesCase{3, true}),
                         [](const testing::TestParamInfo<ControlEntriesCase>& info) {
                             return std::to_string(info.index);
                         });

// An object in layer 2 is entering the interchange, not the control pipe, so its entry neither
// lights the square nor flips the points.
TEST_F(InterchangeSquares, ObjectControlPipeIgnoresEntriesIntoTheInterchange)
{
    auto game = StartGame(ControlPipeColumn(1), SquareSetup());
    RunningSquare& square = *game->squareAt(0, 1);
    GameObject* chicken = createObject(*game, kChicken, 0, 1, 0, TileAt(*game, 0, 1), DirUp, 0);
    chicken->layer = 2;
    square.behaviour->enter(*game, *chicken, square);
    runSquareTicks(*game);
    EXPECT_FALSE(squareIsLit(square));
    EXPECT_EQ(Layer(*game, 0, 1, 2).tile, kPoints);
}

} // namespace
