/*
 * Tests painting with the left button. Each PaintAt builds one LevelPointerPass with the button
 * held over a square and hands it to HandleLevelPointer, as a drag does on every square it
 * crosses. The checks read back the tiles, the obstacle, the last-laid pipe, the selection and the
 * window title. They also cover ChangeMarker's text for each change level, and when
 * SetTileTypeCommand refuses a type.
 */
#include "screens/cset/model/change_level.h"
#include "screens/cset/model/level_pointer.h"
#include "screens/cset/model/object_groups.h"
#include "screens/cset/model/undoable/square_commands.h"
#include "tests/screens/cset/model/editor_fixture.h"

namespace {

class Painting : public EditorFixture {
protected:
    // One pass with the left button held over (col, row).
    void PaintAt(int col, int row)
    {
        LevelPointerPass pass;
        pass.col = col;
        pass.row = row;
        // overLevel must be set, or the pass is not taken as a pointer over the level.
        pass.overLevel = true;
        pass.leftHeld = true;
        HandleLevelPointer(state, pass);
    }
};

TEST_F(Painting, DraggingPlacesTheObjectInEverySquarePassedWhereTheRulesAllow)
{
    Choose(kOrdinaryPipesGroup, kPipeLeftRight);
    // Five passes along row 4 fill columns 2 to 6; each later square accepts the pipe next to the
    // one laid before it.
    for (int col = 2; col <= 6; ++col) PaintAt(col, 4);
    for (int col = 2; col <= 6; ++col) EXPECT_EQ(tile(col, 4, 0), kPipeLeftRight) << "column " << col;
    EXPECT_EQ(state.lastLaid, (LastLaidPipe{6, 4, 0, kPipeLeftRight, 0}));
    // The selection follows the pointer to the last square painted, a single square at (6, 4).
    EXPECT_EQ(state.selection, (SquareArea{6, 4, 1, 1}));
    EXPECT_EQ(state.selectedLayer, 0);
}

TEST_F(Painting, ARefusedSquareKeepsItsContentAndEndsTheLastLaidPipe)
{
    Choose(kOrdinaryPipesGroup, kPipeLeftRight);
    PaintAt(1, 4);
    ASSERT_TRUE(state.lastLaid.isSet());
    // The refusal clears lastLaid, so the next pipe does not count as following the one in column
    // 1.
    PaintAt(0, 4); // the left opening would lead off the level
    EXPECT_EQ(tile(0, 4, 0), kEmptyTile);
    EXPECT_FALSE(state.lastLaid.isSet());
    EXPECT_EQ(state.selection, (SquareArea{0, 4, 1, 1})) << "the square is selected all the same";
}

TEST_F(Painting, HoldingTheButtonOnOneSquareKeepsItsLastLaidPipe)
{
    Choose(kOrdinaryPipesGroup, kPipeUpDown);
    PaintAt(3, 3);
    PaintAt(3, 3); // the same pipe again is refused by the layer rules
    // A second pass with the same pipe does not stack it into layer 1, and the last-laid pipe from
    // the first pass stays.
    EXPECT_EQ(tile(3, 3, 1), kEmptyTile);
    EXPECT_EQ(state.lastLaid, (LastLaidPipe{3, 3, 0, kPipeUpDown, 0}));
}

TEST_F(Painting, TheEraserTakesTheObstacleFirstAndTheTilesOnLaterPasses)
{
    Place(level(), 5, 5, kPipeLeftRight);
    ASSERT_TRUE(SetObstacle(level(), 5, 5, kBomb));
    state.eraserOn = true;
    // The first eraser pass removes only the bomb; the pipe under it waits for the next pass.
    PaintAt(5, 5);
    EXPECT_EQ(square(5, 5).obstacle, kNoObstacle);
    EXPECT_EQ(tile(5, 5, 0), kPipeLeftRight);
    PaintAt(5, 5);
    EXPECT_EQ(tile(5, 5, 0), kEmptyTile);
    EXPECT_FALSE(state.lastLaid.isSet());
}

TEST_F(Painting, TheRandomTileSearchesOnFromARandomTileWithARandomType)
{
    state.randomTileOn = true;
    // First draw: tile 110 (a chickens tap cannot go to column 5), so the
    // search goes on to 111 (refused outside row 0), then 112 with type 2.
    gScriptedRandom = {110, 0, 0, 2};
    // gScriptedRandom hands out its values in order: the tile drawn, then the values read during
    // the search, ending with the type 2 used for tile 112.
    PaintAt(5, 5);
    EXPECT_EQ(square(5, 5).layers[0], (TileLayer{112, 2, 0}));
}

TEST_F(Painting, TheFirstPlacementMarksTheTitleChanged)
{
    EXPECT_EQ(EditorWindowTitle(state), "Coopla constructionset - untitled");
    Choose(kOrdinaryPipesGroup, kPipeLeftRight);
    PaintAt(4, 4);
    // The first placement adds the "*" to the title and sets refresh.title so that the title is
    // redrawn.
    EXPECT_EQ(EditorWindowTitle(state), "Coopla constructionset - untitled*");
    EXPECT_TRUE(state.refresh.title);
}

TEST_F(Painting, ObstaclesGoOnlyWhereTheSquareAllowsThem)
{
    Place(level(), 4, 4, kPipeLeftRight);
    Choose(kObstaclesGroup, ObjectOfObstacle(kBomb));
    PaintAt(4, 4);
    PaintAt(5, 4); // an empty square carries no obstacle
    EXPECT_EQ(square(4, 4).obstacle, kBomb);
    EXPECT_EQ(square(5, 4).obstacle, kNoObstacle);
    // Placing obstacles never records a last-laid pipe, so lastLaid stays at its default.
    EXPECT_EQ(state.lastLaid, (LastLaidPipe{}));
}

TEST_F(Painting, ChangeMarkers)
{
    // Change levels 1 to 4 give their markers; 0 and 5 lie outside that range and give "?".
    const std::pair<int, const char*> cases[] = {{1, ""}, {2, "+"}, {3, "*"}, {4, "*!"}, {0, "?"}, {5, "?"}};
    for (const auto& [level, marker] : cases) EXPECT_STREQ(ChangeMarker(level), marker) << level;
}

TEST_F(Painting, SettingATypeIsRefusedWhenUnchangedOrNotOneOfTheTilesTypes)
{
    Place(level(), 4, 4, kPipeLeftRight);
    // Type 0 is the tile's current type, so nothing would change and the command refuses with
    // kNoLayer.
    EXPECT_EQ(SetTileTypeCommand(state, 4, 4, 0, 0), kNoLayer);
    // TypeCount is one past the last valid type, so it is refused too.
    EXPECT_EQ(SetTileTypeCommand(state, 4, 4, 0, TypeCount(kPipeLeftRight)), kNoLayer);
    // On success the command returns the layer it changed, here layer 0.
    EXPECT_EQ(SetTileTypeCommand(state, 4, 4, 0, 2), 0);
    EXPECT_EQ(square(4, 4).layers[0].type, 2u);
}

TEST_F(Painting, ASpacewarpCannotJoinASetThatHasTwoAlready)
{
    Place(level(), 2, 2, kFirstSpacewarp, 1);
    Place(level(), 6, 2, kFirstSpacewarp, 1);
    Place(level(), 9, 9, kFirstSpacewarp + 1, 0);
    // Two spacewarps of type 1 already exist, so a third of type 1 is refused while type 2 is
    // accepted.
    EXPECT_EQ(SetTileTypeCommand(state, 9, 9, 0, 1), kNoLayer);
    EXPECT_EQ(SetTileTypeCommand(state, 9, 9, 0, 2), 0);
}

} // namespace
