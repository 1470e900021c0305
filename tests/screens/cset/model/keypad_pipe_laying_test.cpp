/*
 * Tests LayPipeFromKeypad, which lays a pipe one square on from the last laid pipe in a keypad
 * direction. It enters the new pipe from the side it came from, and it bends the last pipe towards
 * the step when the direction turns. It also updates the selection, dirOfPrev, lastLaid and the
 * palette, and it may scroll the view. LayFirst places and selects the starting object as the left
 * button would, and Lay passes an empty view window.
 */
#include "level/model/level_queries.h"
#include "screens/cset/model/keypad_pipe_laying.h"
#include "screens/cset/model/object_groups.h"
#include "screens/cset/model/selection.h"
#include "screens/cset/model/undo_commands.h"
#include "screens/cset/model/undoable/square_commands.h"
#include "tests/screens/cset/model/editor_fixture.h"

namespace {

class KeypadLaying : public EditorFixture {
protected:
    // Lays object at (x, y) as the left button would and selects it.
    void LayFirst(int x, int y, ObjectIndex object)
    {
        // PlaceIntoLayerCommand returns the layer it used, and kNoLayer means nothing was placed.
        ASSERT_NE(PlaceIntoLayerCommand(state, x, y, kNoLayer, object, 0), kNoLayer);
        SelectSquare(state, x, y);
    }
    bool Lay(Direction d) { return LayPipeFromKeypad(state, d, ViewWindow{}); }
};

TEST_F(KeypadLaying, TheNewPipeJoinsTheLastAndLeadsOn)
{
    LayFirst(0, 5, kChickensTap); // opens right
    ASSERT_TRUE(Lay(DirRight));
    EXPECT_EQ(state.selection, (SquareArea{1, 5, 1, 1}));
    EXPECT_EQ(tile(1, 5, 0), kPipeLeftRight) << "entered from the left, it leads on to the right";
    // dirOfPrev holds the side the new pipe was entered from, so the next step knows which end to
    // keep.
    EXPECT_EQ(state.dirOfPrev, DirLeft);
    EXPECT_EQ(state.lastLaid, (LastLaidPipe{1, 5, 0, kPipeLeftRight, 0}));
    EXPECT_EQ(state.currentPalette, kOrdinaryPipesGroup);
}

TEST_F(KeypadLaying, TurningBendsTheLastPipeTowardsTheNewSquare)
{
    LayFirst(0, 5, kChickensTap);
    ASSERT_TRUE(Lay(DirRight));
    ASSERT_TRUE(Lay(DirDown));
    EXPECT_EQ(tile(1, 5, 0), Pipe(DirLeft, DirDown)) << "bent, keeping the end it was entered by";
    EXPECT_TRUE(HasOpeningTowards(level(), 1, 6, DirUp));
    EXPECT_EQ(state.selection.y, 6);
    // Two steps recorded: the bend and the new pipe.
    ASSERT_TRUE(UndoLastEdit(state));
    ASSERT_TRUE(UndoLastEdit(state));
    EXPECT_EQ(tile(1, 5, 0), kPipeLeftRight);
    EXPECT_EQ(tile(1, 6, 0), kEmptyTile);
}

TEST_F(KeypadLaying, AtTheLeftEdgeUpLeftGoesStraightUp)
{
    // The pipe at (0, 5) is the last laid, and it opens up and to the right.
    Place(level(), 0, 5, Pipe(DirUp, DirRight));
    Place(level(), 1, 5, kPipeLeftRight);
    SelectSquare(state, 0, 5);
    state.lastLaid = LastLaidPipe{0, 5, 0, Pipe(DirUp, DirRight), 0};
    // At column 0 there is no column to the left, so the up-left step goes straight up to (0, 4).
    ASSERT_TRUE(Lay(DirUpLeft));
    EXPECT_EQ(state.selection, (SquareArea{0, 4, 1, 1}));
    EXPECT_TRUE(HasOpeningTowards(level(), 0, 4, DirDown));
}

TEST_F(KeypadLaying, ASquareThatAlreadyAnswersOnlyGetsTheBend)
{
    LayFirst(2, 5, kPipeLeftRight);
    state.dirOfPrev = DirLeft;
    Place(level(), 2, 6, kPipeUpDown);
    // (2, 6) already opens up towards the step, so no pipe is added and the call returns false.
    // The bend of (2, 5) still stays.
    EXPECT_FALSE(Lay(DirDown));
    EXPECT_EQ(tile(2, 5, 0), Pipe(DirLeft, DirDown));
    EXPECT_EQ(tile(2, 6, 1), kEmptyTile);
}

TEST_F(KeypadLaying, ANonPipeMustOpenTowardsTheStep)
{
    LayFirst(0, 5, kChickensTap);
    // The tap does not open downwards, so a step down lays nothing.
    EXPECT_FALSE(Lay(DirDown));
    EXPECT_EQ(tile(0, 6, 0), kEmptyTile);
}

TEST_F(KeypadLaying, NothingWithoutALastLaidPipe)
{
    SelectSquare(state, 4, 4);
    // Without a last laid pipe, a selected square alone lets nothing be laid.
    EXPECT_FALSE(Lay(DirRight));
    EXPECT_EQ(tile(5, 4, 0), kEmptyTile);
}

TEST_F(KeypadLaying, TheViewFollowsNearItsEdge)
{
    LayFirst(0, 5, kChickensTap);
    // The new square at x 1 lies near the edge of this 64-wide window, so the view is asked to
    // scroll to 32.
    ASSERT_TRUE(LayPipeFromKeypad(state, DirRight, ViewWindow{0, 0, 64, 416}));
    EXPECT_EQ(state.refresh.scrollX, 32);
}

} // namespace
