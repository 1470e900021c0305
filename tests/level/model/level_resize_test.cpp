#include <gtest/gtest.h>

#include "level/model/level_resize.h"
#include "level/tiles/tile_catalogue.h"
#include "tests/level/level_test_util.h"

namespace {

TEST(AddBorders, ALeftBorderRemovesTheChickensTaps)
{
    Level level = NewTestLevel();
    Place(level, 0, 4, kChickensTap);
    Place(level, 1, 4, kPipeLeftRight);
    Place(level, 19, 4, kExit);
    const Level* identity = &level;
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
    ASSERT_EQ(AddBorders(level, 0, 3, 1, 0), RESULT_OK);
    EXPECT_EQ(level.Square(19, 4 + 1).layers[0].tile, kEmptyTile);
    EXPECT_EQ(level.Square(6, 1).layers[0].tile, kEmptyTile);
}

TEST(AddBorders, NeverBeyondTheLargestLevel)
{
    Level level = NewTestLevel();
    EXPECT_EQ(AddBorders(level, 100, 9, 0, 0), ERR_SANITY);
    EXPECT_EQ(AddBorders(level, -1, 0, 0, 0), ERR_SANITY);
    EXPECT_EQ(level.width, 20u);
    EXPECT_EQ(AddBorders(level, 100, 8, 0, 0), RESULT_OK);
}

TEST(Crop, NoTileLeadsOffTheNewEdges)
{
    Level level = NewTestLevel();
    for (int x = 15; x < 19; ++x) Place(level, x, 4, kPipeLeftRight);
    Place(level, 19, 4, kExit);
    Place(level, 18, 8, kDeadEnd);
    Place(level, 18, 7, kPipeUpDown);
    ASSERT_EQ(CropLevel(level, 0, 0, 19, 13), RESULT_OK);
    EXPECT_EQ(level.width, 19u);
    for (int y = 0; y < 13; ++y)
        for (const TileLayer& layer : level.Square(18, y).layers)
            if (layer.tile != kDeadEnd) { EXPECT_EQ(BuiltInTiles().Exits(layer.tile) & kRightSideMask, 0u) << y; }
    EXPECT_EQ(level.Square(17, 4).layers[0].tile, kPipeLeftRight);
    EXPECT_EQ(level.Square(18, 8).layers[0].tile, kDeadEnd) << "dead-ends may stand at an edge";
    EXPECT_EQ(level.Square(18, 7).layers[0].tile, kPipeUpDown);
}

TEST(Crop, MovesTheRectangleToTheOriginAndClearsOutwardCorners)
{
    Level level = NewTestLevel();
    Place(level, 5, 5, kPipeUpLeftDownRight);
    Place(level, 6, 6, kPipeUpLeftDownRight);
    Place(level, 6, 5, kPipeUpRightDownLeft);
    Place(level, 5, 6, kPipeUpRightDownLeft);
    ASSERT_NE(level.Square(5, 5).corners, 0u);
    ASSERT_EQ(CropLevel(level, 5, 5, 2, 2), RESULT_OK);
    for (const LevelSquare& square : level.grid) {
        EXPECT_EQ(square.layers[0].tile, kEmptyTile) << "every diagonal now leads off the level";
        EXPECT_EQ(square.corners, 0u);
    }
    EXPECT_EQ(CropLevel(level, 1, 1, 2, 2), ERR_SANITY);
}

} // namespace
