/*
 * Checks the tile index helpers that work from index ranges alone. A parameterised table pins
 * TypeCount and NextType at range edges. Other tests check FlipType on separators, the splitter
 * and plain pipes, SwitchInterchangeTile, the two parts of NOCI tiles, and ColourSchemeOf rows for
 * sampled tiles and types.
 */
#include <gtest/gtest.h>

#include "level/tiles/tile_index.h"

namespace {

struct TypeCase {
    TileIndex tile;
    // count is the expected number of types; after1 is the expected NextType from type 1.
    TileType count;
    TileType after1;
};

class TileTypeTable : public testing::TestWithParam<TypeCase> {};

TEST_P(TileTypeTable, CountAndCycle)
{
    EXPECT_EQ(TypeCount(GetParam().tile), GetParam().count);
    EXPECT_EQ(NextType(GetParam().tile, 1), GetParam().after1);
    // NextType wraps to 0 after the last type, count - 1. After1 is 0 where only one or two types
    // exist.
    EXPECT_EQ(NextType(GetParam().tile, GetParam().count - 1), 0u);
}

// Cases sit on the first and last tile of each range, so a range boundary off by one changes a
// count or a step.
INSTANTIATE_TEST_SUITE_P(Ranges, TileTypeTable,
                         testing::Values(TypeCase{0, 1, 0}, TypeCase{1, 4, 2}, TypeCase{29, 4, 2}, TypeCase{77, 4, 2},
                                         TypeCase{78, 2, 0}, TypeCase{109, 2, 0}, TypeCase{110, 1, 0},
                                         TypeCase{111, 1, 0}, TypeCase{115, 4, 2}, TypeCase{116, 3, 2},
                                         TypeCase{123, 4, 2}, TypeCase{124, 1, 0}, TypeCase{127, 1, 0},
                                         TypeCase{128, 4, 2}, TypeCase{155, 4, 2}, TypeCase{156, 3, 2},
                                         TypeCase{157, 4, 2}, TypeCase{158, 4, 2}, TypeCase{159, 1, 0}));

TEST(TileIndex, FlipChangesSeparatorWallsAndSplitterSense)
{
    TileType type = 2;
    // Flipping separator 137 turns type 2 into 3. For the splitter, type 0 stays 0 and type 1
    // becomes 2.
    EXPECT_TRUE(FlipType(137, &type));
    EXPECT_EQ(type, 3u);
    type = 0;
    EXPECT_TRUE(FlipType(kSplitter, &type));
    EXPECT_EQ(type, 0u);
    type = 1;
    EXPECT_TRUE(FlipType(kSplitter, &type));
    EXPECT_EQ(type, 2u);
    type = 1;
    // A plain pipe cannot be flipped this way, so it returns false and leaves the type untouched.
    EXPECT_FALSE(FlipType(5, &type));
    EXPECT_EQ(type, 1u);
}

TEST(TileIndex, SwitchingOnlyAppliesToInterchanges)
{
    TileIndex t = 31;
    // 31 switches to 30, and 109, the last NOCI tile, to 108. A tap returns false and is left
    // unchanged.
    EXPECT_TRUE(SwitchInterchangeTile(&t));
    EXPECT_EQ(t, 30);
    t = 109;
    EXPECT_TRUE(SwitchInterchangeTile(&t));
    EXPECT_EQ(t, 108);
    t = kChickensTap;
    EXPECT_FALSE(SwitchInterchangeTile(&t));
    EXPECT_EQ(t, kChickensTap);
}

TEST(TileIndex, NociParts)
{
    // Control pipes are given for both ends of the NOCI range 78 to 109; 77 just below it and 110
    // just above have no parts.
    EXPECT_EQ(ControlPipeOf(78), kPipeUpDown);
    EXPECT_EQ(ControlPipeOf(93), kPipeLeftRight);
    EXPECT_EQ(ControlPipeOf(94), kPipeUpRightDownLeft);
    EXPECT_EQ(ControlPipeOf(109), kPipeUpLeftDownRight);
    EXPECT_EQ(ControlPipeOf(77), NoTile);
    EXPECT_EQ(InterchangePartOf(100), 68);
    EXPECT_EQ(InterchangePartOf(110), NoTile);
}

TEST(TileIndex, ColourSchemeRows)
{
    const struct {
        TileIndex tile;
        TileType type;
        ColourScheme row;
    } cases[] = {{3, 2, 2},     {40, 1, 5},    {80, 1, 48},   {113, 3, 11}, {121, 0, 8},
                 {153, 2, 10},  {158, 1, 9},   {117, 2, 28},  {156, 1, 27}, {130, 3, 17},
                 {140, 1, 19},  {150, 2, 24},  {110, 0, 0},   {157, 3, 3}};
    // The tile is streamed so a failing row names its tile.
    for (const auto& c : cases) EXPECT_EQ(ColourSchemeOf(c.tile, c.type), c.row) << c.tile;
}

} // namespace
