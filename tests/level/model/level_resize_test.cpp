/*
 * Tests for resizing a level in place. AddBorders grows the grid by four margins, and CropLevel
 * cuts it to a rectangle moved to the origin. Both empty any tile that would then open onto an
 * edge, such as a tap beside a new left border or an exit before a new right one. AddBorders
 * refuses sizes outside its range with ERR_SANITY and leaves the width as it was.
 */
#include <gtest/gtest.h>

#include "level/model/level_resize.h"
#include "level/tiles/tile_catalogue.h"
#include "tests/level/level_test_util.h"

namespace {

TEST(AddBorders, ALeftBorderRemovesTheChickensTaps)
{
    Level level = NewTestLevel();
    // The tap starts at column 0 and ends at column 1 beside the new border, where it is emptied.
    // The pipe moves from column 1 to column 2 intact.
    Place(level, 0, 4, kChickensTap);
    Place(level, 1, 4, kPipeLeftRight);
    Place(level, 19, 4, kExit);
    const Level* identity = &level;
    // The margins are left, right, top and bottom. One column on the left and two rows at the
    // bottom give 21 by 15.
    ASSERT_EQ(AddBorders(level, 1, 0, 0, 2), RESULT_OK);
    EXPECT_EQ(&level, identity);
    EXPECT_EQ(level.width, 21u);
    EXPECT_EQ(level.height, 15u);
    EXPECT_EQ(level.Square(1, 4).layers[0].tile, kEmptyTile);
    EXPECT_EQ(level.Square(2, 4).layers[0].tile, kPipeLeftRight);
    EXPECT_EQ(level.Square(20, 4).layers[0].tile, kExit) << "no border on the right";
}

TEST(AddBorders, RightAndTopBordersRemoveExitsAndDucksEggsTaps)
{
    Level level = NewTestLevel();
    Place(level, 19, 4, kExit);
    Place(level, 6, 0, kDucksEggsTap);
    // A right margin of 3 and a top margin of 1 shift every row down by one, so the exit from (19,
    // 4) is checked at (19, 5).
    ASSERT_EQ(AddBorders(level, 0, 3, 1, 0), RESULT_OK);
    EXPECT_EQ(level.Square(19, 4 + 1).layers[0].tile, kEmptyTile);
    EXPECT_EQ(level.Square(6, 1).layers[0].tile, kEmptyTile);
}

TEST(AddBorders, NeverBeyondTheLargestLevel)
{
    Level level = NewTestLevel();
    // A width of 20 + 100 + 9 = 129 is refused while 128 is accepted, and a negative margin is
    // refused too.
    EXPECT_EQ(AddBorders(level, 100, 9, 0, 0), ERR_SANITY);
    EXPECT_EQ(AddBorders(level, -1, 0, 0, 0), ERR_SANITY);
    EXPECT_EQ(level.width, 20u);
    EXPECT_EQ(AddBorders(level, 100, 8, 0, 0), RESULT_OK);
}

struct CropEdgeCase {
    const char* name;
    int x, y; // in the level before cropping to (1, 1)..(18, 11)
    TileIndex tile;
    bool kept;
};

class CropEdges : public testing::TestWithParam<CropEdgeCase> {};

TEST_P(CropEdges, EveryTileOpeningOffANewEdgeIsRemoved)
{
    const CropEdgeCase& c = GetParam();
    Level level = NewTestLevel();
    // Set directly: some of these could not be placed there in the editor.
    level.Square(c.x, c.y).layers[0] = TileLayer{c.tile, 0, 0};
    // Starting at (1, 1) and taking 18 columns and 11 rows moves each square up and left by one,
    // so the check reads (x - 1, y - 1).
    ASSERT_EQ(CropLevel(level, 1, 1, 18, 11), RESULT_OK);
    EXPECT_EQ(level.Square(c.x - 1, c.y - 1).layers[0].tile, c.kept ? c.tile : kEmptyTile);
}

// Tiles opening past the new edge go, while tiles running along an edge or lying inside stay. An
// exit on the right edge also stays.
INSTANTIATE_TEST_SUITE_P(
    Tiles, CropEdges,
    testing::Values(CropEdgeCase{"pipeAcrossTheRightEdge", 18, 4, kPipeLeftRight, false},
                    CropEdgeCase{"pipeAlongTheRightEdge", 18, 4, kPipeUpDown, true},
                    CropEdgeCase{"pipeAcrossTheTopEdge", 5, 1, kPipeUpDown, false},
                    CropEdgeCase{"diagonalAtTheBottomEdge", 5, 11, kPipeUpLeftDownRight, false},
                    CropEdgeCase{"deadEndAtTheRightEdge", 18, 8, kDeadEnd, false},
                    CropEdgeCase{"deadEndAtTheLeftEdge", 1, 8, kDeadEnd, false},
                    CropEdgeCase{"deadEndInside", 9, 8, kDeadEnd, true},
                    CropEdgeCase{"exitAtTheRightEdge", 18, 4, kExit, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Crop, MovesTheRectangleToTheOriginAndClearsOutwardCorners)
{
    Level level = NewTestLevel();
    Place(level, 5, 5, kPipeUpLeftDownRight);
    Place(level, 6, 6, kPipeUpLeftDownRight);
    Place(level, 6, 5, kPipeUpRightDownLeft);
    Place(level, 5, 6, kPipeUpRightDownLeft);
    ASSERT_NE(level.Square(5, 5).corners, 0u);
    // Cropping to the 2 by 2 block at (5, 5) leaves every diagonal leading off the level, so all
    // are emptied and their corner bits cleared.
    ASSERT_EQ(CropLevel(level, 5, 5, 2, 2), RESULT_OK);
    for (const LevelSquare& square : level.grid) {
        EXPECT_EQ(square.layers[0].tile, kEmptyTile) << "every diagonal now leads off the level";
        EXPECT_EQ(square.corners, 0u);
    }
    // On the new 2 by 2 level, 2 columns starting at column 1 would need column 2, so the crop is
    // refused.
    EXPECT_EQ(CropLevel(level, 1, 1, 2, 2), ERR_SANITY);
}

} // namespace
