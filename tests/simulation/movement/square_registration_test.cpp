/*
 * Checks how moving objects are listed in the squares they overlap, using games started from small
 * test levels and the ListedIn and ListedCount helpers, whose arguments after the object are
 * square x, square y and layer. An object is listed under its own square and layer, and a
 * neighbour it reaches also lists it: under the layer of the pipe that continues its path, on the
 * top list when no pipe there matches, or not at all when a crossing pipe placed later covers it.
 * Moving keeps these lists in step and marks each listed square dirty.
 */
#include "tests/simulation/game_test_util.h"

#include "simulation/movement/movement.h"
#include "simulation/sprites/sprite_animation.h"
#include "simulation/movement/square_registration.h"

namespace {

class SquareRegistration : public GameTest {};

TEST_F(SquareRegistration, AnObjectAcrossAnEdgeIsListedInBothSquares)
{
    auto game = StartGame(PipeRow(3));
    // DirLeft is the entry side, so with no steps taken the chicken sits on square 1's left edge,
    // heading right, and its picture spills into square 0.
    GameObject* chicken = createObject(*game, kChicken, 1, 0, 0, TileAt(*game, 1, 0), DirLeft, 0);
    EXPECT_TRUE(ListedIn(*game, *chicken, 1, 0, 0));
    EXPECT_TRUE(ListedIn(*game, *chicken, 0, 0, 0));
    EXPECT_EQ(chicken->overlapLinks[0].square, game->squareAt(0, 0));
    EXPECT_EQ(ListedCount(*game, *chicken), 2);

    // Twenty moves carry it far enough right that square 0 no longer lists it.
    for (int i = 0; i < 20; ++i) moveObject(*game, *chicken);
    EXPECT_FALSE(ListedIn(*game, *chicken, 0, 0, 0));
    EXPECT_EQ(ListedCount(*game, *chicken), 1);
}

TEST_F(SquareRegistration, TheNeighboursPartIsListedUnderTheLayerItsPipeIsIn)
{
    Level level = NewTestLevel(4, 3);
    Place(level, 1, 1, kPipeUpDown);
    Place(level, 1, 1, kPipeLeftRight); // layer 1, crossing the up/down pipe
    Place(level, 2, 1, kPipeLeftRight);
    auto game = StartGame(level);
    // The duck starts on square 2's left edge, so it reaches into square 1, where both pipes lie.
    GameObject* duck = createObject(*game, kDuck, 2, 1, 0, TileAt(*game, 2, 1), DirLeft, 0);
    // The overlap goes to layer 1, the left/right pipe that continues the duck's path, and not to
    // the up/down pipe on layer 0.
    EXPECT_TRUE(ListedIn(*game, *duck, 1, 1, 1));
    EXPECT_FALSE(ListedIn(*game, *duck, 1, 1, 0));
}

TEST_F(SquareRegistration, ANeighbourWithoutAMatchingPipeShowsItOnTop)
{
    Level level = NewTestLevel(4, 3);
    Place(level, 2, 1, kPipeLeftRight);
    auto game = StartGame(level);
    GameObject* duck = createObject(*game, kDuck, 2, 1, 0, TileAt(*game, 2, 1), DirLeft, 0);
    // Square (1, 1) holds no pipe at all, so the overlap lands on the top list.
    EXPECT_TRUE(ListedIn(*game, *duck, 1, 1, kTopList));
}

TEST_F(SquareRegistration, ListsFollowTheObjectIntoItsNextSquareAndLayer)
{
    Level level = NewTestLevel(4, 3);
    Place(level, 1, 1, kPipeLeftRight);
    Place(level, 2, 1, kPipeUpDown);
    Place(level, 2, 1, kPipeLeftRight); // layer 1
    auto game = StartGame(level);
    // Square 2 has its left/right pipe on layer 1, so the egg must change layer as well as square
    // when it crosses.
    GameObject* egg = createObject(*game, kDuckEgg, 1, 1, 0, TileAt(*game, 1, 1), DirLeft, 64);
    while (egg->squareX == 1) moveObject(*game, *egg);
    EXPECT_TRUE(ListedIn(*game, *egg, 2, 1, 1));
    EXPECT_EQ(egg->ownLink.square, game->squareAt(2, 1));
    EXPECT_EQ(egg->ownLink.layer, 1);
}

TEST_F(SquareRegistration, MovingMarksTheSquaresItIsListedInForRedraw)
{
    auto game = StartGame(PipeRow(3));
    GameObject* chicken = createObject(*game, kChicken, 1, 0, 0, TileAt(*game, 1, 0), DirLeft, 0);
    // Clears every flag first so that only what the single move marks is seen.
    for (RunningSquare& square : game->squares) square.dirty = false;
    moveObject(*game, *chicken);
    EXPECT_TRUE(game->squareAt(0, 0)->dirty);
    EXPECT_TRUE(game->squareAt(1, 0)->dirty);
    // Square 2 is untouched by the chicken, so it stays clean.
    EXPECT_FALSE(game->squareAt(2, 0)->dirty);
}

// Two diagonals crossing where squares (1, 1), (2, 1), (1, 2) and (2, 2)
// meet: up-left/down-right pipes in (1, 1) and (2, 2), up-right/down-left
// ones in (2, 1) and (1, 2). The pair placed last lies on top.
class CornerCrossing : public SquareRegistration, public testing::WithParamInterface<bool> {};

TEST_P(CornerCrossing, TheCrossingPipeCoversTheObjectUnlessItsOnTop)
{
    const bool objectsPipeOnTop = GetParam();
    Level level = NewTestLevel(5, 5);
    const auto placeObjectsDiagonal = [&] {
        Place(level, 1, 1, kPipeUpLeftDownRight);
        Place(level, 2, 2, kPipeUpLeftDownRight);
    };
    const auto placeCrossingDiagonal = [&] {
        Place(level, 2, 1, kPipeUpRightDownLeft);
        Place(level, 1, 2, kPipeUpRightDownLeft);
    };
    if (objectsPipeOnTop) {
        placeCrossingDiagonal();
        placeObjectsDiagonal();
    } else {
        placeObjectsDiagonal();
        placeCrossingDiagonal();
    }
    auto game = StartGame(level);
    // Four steps in from the up-left corner take the chicken across the point where all four
    // squares meet.
    GameObject* chicken = createObject(*game, kChicken, 2, 2, 0, TileAt(*game, 2, 2), DirUpLeft, 4);
    // Shifting by 5 divides by 32, the square size in pixels, so the chicken's position already
    // falls in square (1, 1) though it belongs to (2, 2).
    ASSERT_EQ(chicken->pixelX >> 5, 1);
    ASSERT_EQ(chicken->pixelY >> 5, 1);
    EXPECT_TRUE(ListedIn(*game, *chicken, 1, 1, 0)) << "the pipe it came from";
    // On top, it shows in all four squares; covered, only (2, 2) and (1, 1), the squares of its
    // own diagonal, list it.
    EXPECT_EQ(ListedIn(*game, *chicken, 2, 1, 0), objectsPipeOnTop);
    EXPECT_EQ(ListedIn(*game, *chicken, 1, 2, 0), objectsPipeOnTop);
    EXPECT_EQ(ListedCount(*game, *chicken), objectsPipeOnTop ? 4 : 2);
}

// Runs the test once with the crossing diagonal on top and once with the object's own diagonal on
// top.
INSTANTIATE_TEST_SUITE_P(WhichOnTop, CornerCrossing, testing::Bool());

TEST_F(SquareRegistration, AnObjectAtTheLevelsCornerIsListedOnlyInsideIt)
{
    Level level = NewTestLevel(2, 2);
    level.Square(0, 0).layers[0] = TileLayer{kPipeUpLeftDownRight, 0, 0};
    auto game = StartGame(level);
    // With no steps taken from the up-left entry, the egg's position lies left of the level;
    // squares outside the grid list nothing, so only (0, 0) holds it.
    GameObject* egg = createObject(*game, kFirstChickenEgg, 0, 0, 0, TileAt(*game, 0, 0), DirUpLeft, 0);
    EXPECT_LT(egg->pixelX, 0);
    EXPECT_TRUE(ListedIn(*game, *egg, 0, 0, 0));
    EXPECT_EQ(ListedCount(*game, *egg), 1);
}

} // namespace
