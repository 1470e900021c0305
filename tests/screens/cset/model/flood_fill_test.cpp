/*
 * Tests FloodFillSelectedPipe, which starts at the selected square and layer and gives each joined
 * pipe of the starting type the type held in currentTileType. The tests show the fill returns how
 * many squares it changed and records one undo step per square. It follows a neighbour only when
 * that neighbour is of the starting type and opens back towards the square it came from. It stops
 * at the level edge and changes nothing when the new type equals the old one or the start is not
 * an ordinary pipe. Start sets up the three inputs the fill reads, and TypeAt reads back each
 * layer's type field.
 */
#include "screens/cset/model/flood_fill.h"
#include "screens/cset/model/selection.h"
#include "screens/cset/model/undo_commands.h"
#include "tests/screens/cset/model/editor_fixture.h"

namespace {

class FloodFill : public EditorFixture {
protected:
    // Reads the layer's type field rather than its tile index; the layer number is cast only
    // because the layers array is indexed by size_t.
    TileType TypeAt(int x, int y, int layer = 0) { return square(x, y).layers[static_cast<std::size_t>(layer)].type; }
    void Start(int x, int y, int layer, TileType type)
    {
        SelectSquare(state, x, y);
        state.selectedLayer = layer;
        state.currentTileType = type;
    }
};

TEST_F(FloodFill, ARingOfOnePipeTypeStopsWhenItComesBackToTheStart)
{
    // A 3 x 3 ring of corners and straights around (5, 5).
    Place(level(), 4, 4, Pipe(DirRight, DirDown));
    Place(level(), 5, 4, kPipeLeftRight);
    Place(level(), 6, 4, Pipe(DirLeft, DirDown));
    Place(level(), 6, 5, kPipeUpDown);
    Place(level(), 6, 6, Pipe(DirLeft, DirUp));
    Place(level(), 5, 6, kPipeLeftRight);
    Place(level(), 4, 6, Pipe(DirRight, DirUp));
    Place(level(), 4, 5, kPipeUpDown);
    Place(level(), 8, 4, kPipeLeftRight); // not joined
    // The fill starts on a straight in the top row with type 3; placed pipes begin with type 0.
    // The count of 8 shows that each ring square is changed once and the fill ends when it comes
    // back round to the start.
    Start(5, 4, 0, 3);
    EXPECT_EQ(FloodFillSelectedPipe(state), 8);
    for (const auto& [x, y] : {std::pair{4, 4}, {5, 4}, {6, 4}, {6, 5}, {6, 6}, {5, 6}, {4, 6}, {4, 5}})
        EXPECT_EQ(TypeAt(x, y), 3u) << x << "," << y;
    // The straight at (8, 4) touches no ring square, so it keeps type 0.
    EXPECT_EQ(TypeAt(8, 4), 0u);
}

TEST_F(FloodFill, OnlyPipesOfTheStartingTypeThatOpenBackCarryIt)
{
    Place(level(), 3, 3, kPipeLeftRight);
    Place(level(), 4, 3, kPipeLeftRight, 1); // another type: the fill stops here
    Place(level(), 2, 3, Pipe(DirRight, DirDown));
    Place(level(), 2, 4, kPipeUpDown);
    // From (3, 3), the left opening leads to the corner at (2, 3), whose down opening leads to (2,
    // 4). The right opening reaches (4, 3), which is type 1 and not 0, so the count is 3.
    Start(3, 3, 0, 2);
    EXPECT_EQ(FloodFillSelectedPipe(state), 3);
    EXPECT_EQ(TypeAt(4, 3), 1u);
    EXPECT_EQ(TypeAt(2, 4), 2u);
    // UndoLastEdit returns false once nothing is left, so this loop counts every recorded step.
    int undone = 0;
    while (UndoLastEdit(state)) ++undone;
    EXPECT_EQ(undone, 3) << "one step per square";
    EXPECT_EQ(TypeAt(2, 4), 0u);
}

TEST_F(FloodFill, StopsAtTheEdgeOfTheLevelWhereAnOpeningLeadsOff)
{
    // As a damaged file may hold it: a pipe in column 0 opening left.
    level().Square(0, 5).layers[0] = TileLayer{kPipeLeftRight, 0, 0};
    Place(level(), 1, 5, kPipeLeftRight);
    Start(1, 5, 0, 1);
    EXPECT_EQ(FloodFillSelectedPipe(state), 2);
    EXPECT_EQ(TypeAt(0, 5), 1u);
}

TEST_F(FloodFill, NothingForTheSameTypeOrForAnythingButOrdinaryPipes)
{
    // This pipe already has type 2, so a fill with type 2 has nothing to change and returns 0.
    Place(level(), 3, 3, kPipeLeftRight, 2);
    Place(level(), 6, 6, 40);
    Start(3, 3, 0, 2);
    EXPECT_EQ(FloodFillSelectedPipe(state), 0);
    // The second start is on tile 40, which the fill refuses even though the new type differs from
    // the old one.
    Start(6, 6, 0, 1);
    EXPECT_EQ(FloodFillSelectedPipe(state), 0);
    // Neither refused fill pushed an undo step.
    EXPECT_TRUE(state.undo.isEmpty);
}

} // namespace
