/*
 * Tests the construction-set drawing helpers against the fixture's synthetic art, where each
 * picture and colour-map row gives a predictable pixel. It covers the corner display, exit marks
 * and their pulse, tile paths, and the overview map with its square colours, first visible square
 * and frame.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include "tests/level/drawing/drawing_fixture.h"
#include "level/model/level.h"
#include "level/drawing/level_drawing_cset.h"
#include "level/drawing/level_overview.h"

namespace {

using namespace drawing_test;

class CsetDrawingTest : public DrawingTest {};

// Samples the centre of the quadrant for corner bit 0 to 3: bit 0 at (8, 8), bit 1 at (24, 8), bit
// 2 at (8, 24) and bit 3 at (24, 24).
int Quadrant(BITMAP* target, int bit) { return getpixel(target, (bit % 2) * 16 + 8, (bit / 2) * 16 + 8); }

TEST_F(CsetDrawingTest, TheCornerDisplayShadesTheCornersThatCanBeToggled)
{
    BITMAP* target = Target(7);
    // Set: up-left (toggleable), down-left (fixed). Crossings: up-left, up-right.
    DrawCornerDisplay(target, art_, 0b0101, 0b0011, 0, 0);
    // Bit 0 is both set and crossed, so it goes through kCornerOverRow. Bit 1 is crossed but not
    // set, so it goes through kCornerUnderRow. Bit 2 is set without a crossing and keeps its own
    // colour.
    EXPECT_EQ(Quadrant(target, 0), map_.data[kCornerOverRow][CornerColour(0)]);
    EXPECT_EQ(Quadrant(target, 1), map_.data[kCornerUnderRow][CornerColour(1)]);
    EXPECT_EQ(Quadrant(target, 2), CornerColour(2));
    EXPECT_EQ(Quadrant(target, 3), kMask) << "the fixed corners' picture is copied opaquely";
}

TEST_F(CsetDrawingTest, WithoutFlagsOrCrossingsTheCornerDisplayIsBlank)
{
    BITMAP* target = Target(7);
    DrawCornerDisplay(target, art_, 0, 0, 0, 0);
    for (int bit = 0; bit < 4; ++bit) EXPECT_EQ(Quadrant(target, bit), kMask);
}

struct MarkCase {
    Direction d;
    MarkPoint point;
};

class ExitMarkTest : public CsetDrawingTest, public testing::WithParamInterface<MarkCase> {};

// Each direction's mark sits 4 pixels in from the edges it faces, or at 16 along an edge for the
// straight directions. The centre of the cell stays clear.
TEST_P(ExitMarkTest, EachOpeningHasItsPoint)
{
    const MarkCase& c = GetParam();
    EXPECT_EQ(ExitMarkPoint(c.d), c.point);
    BITMAP* target = Target(kMask);
    DrawExitMarks(target, DirectionBit(c.d), 0, 0, 99);
    EXPECT_EQ(getpixel(target, c.point.x, c.point.y), 99);
    EXPECT_EQ(getpixel(target, 16, 16), kMask);
}

INSTANTIATE_TEST_SUITE_P(Directions, ExitMarkTest,
                         testing::Values(MarkCase{DirUpLeft, {4, 4}}, MarkCase{DirUpRight, {28, 4}},
                                         MarkCase{DirDownLeft, {4, 28}}, MarkCase{DirDownRight, {28, 28}},
                                         MarkCase{DirLeft, {4, 16}}, MarkCase{DirRight, {28, 16}},
                                         MarkCase{DirUp, {16, 4}}, MarkCase{DirDown, {16, 28}}));

TEST_F(CsetDrawingTest, OnlyTheOpeningsOfTheMaskAreMarked)
{
    BITMAP* target = Target(kMask);
    // Marks are placed from the cell origin passed in, so on a 32-wide target a cell at x 32 puts
    // nothing at (4, 16). On the 64-wide target the left mark falls at 36 and the down mark at
    // (48, 28). The right opening is not in the mask and stays clear.
    DrawExitMarks(target, DirectionBit(DirLeft) | DirectionBit(DirDown), 32, 0, 99);
    EXPECT_EQ(getpixel(target, 4, 16), kMask) << "the cell starts at x 32";
    BITMAP* wide = Target(kMask, 64, 32);
    DrawExitMarks(wide, DirectionBit(DirLeft) | DirectionBit(DirDown), 32, 0, 99);
    EXPECT_EQ(getpixel(wide, 36, 16), 99);
    EXPECT_EQ(getpixel(wide, 48, 28), 99);
    EXPECT_EQ(getpixel(wide, 60, 16), kMask);
}

TEST_F(CsetDrawingTest, PulsingMarksGrowToThreeAndShrinkBack)
{
    const int radii[] = {0, 1, 2, 3, 2, 1, 0};
    // The radius climbs by one per phase to 3 at phase 3 and falls back to 0 at phase 6.
    for (int phase = 0; phase <= 6; ++phase) EXPECT_EQ(PulseRadius(phase), radii[phase]) << phase;
    BITMAP* target = Target(kMask);
    // (17, 4) lies on the radius-1 ring around the up mark at (16, 4), and the centre pixel is
    // left unplotted.
    DrawPulsingExitMarks(target, DirectionBit(DirUp), 0, 0, 5, 99); // radius 1
    EXPECT_EQ(getpixel(target, 17, 4), 99);
    EXPECT_EQ(getpixel(target, 16, 4), kMask) << "a circle, not a disc";
}

TEST_F(CsetDrawingTest, AStraightPipesPathsRunAcrossItsMiddle)
{
    BITMAP* target = Target(kMask);
    // Every plotted pixel must be on row 15 or 16, and more than 16 pixels must be plotted.
    DrawTilePaths(target, kPipeLeftRight, 0, 0);
    int plotted = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            if (getpixel(target, x, y) == kMask) continue;
            ++plotted;
            EXPECT_TRUE(y == 15 || y == 16) << x << "," << y;
        }
    EXPECT_GT(plotted, 16);
}

TEST_F(CsetDrawingTest, ATileWithoutPathsPlotsNothing)
{
    BITMAP* target = Target(kMask);
    DrawTilePaths(target, kEmptyTile, 0, 0);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) ASSERT_EQ(getpixel(target, x, y), kMask);
}

struct OverviewCase {
    TileIndex tile;
    TileType type;
    const std::uint8_t* range; // the colour range setting; read when the test runs
    int step;                  // within the range
    ColourScheme row;
};

class OverviewColourTest : public CsetDrawingTest, public testing::WithParamInterface<OverviewCase> {};

TEST_P(OverviewColourTest, TheTopmostLayerGivesTheColourInItsScheme)
{
    const OverviewCase& c = GetParam();
    LevelSquare square;
    // Layer 1 stays empty. The colour comes from layer 2, above layer 0, as the range start plus
    // the step, looked up in the case's colour-map row.
    square.layers[0] = {kPipeUpDown, 1, 0};
    square.layers[2] = {c.tile, c.type, 0};
    EXPECT_EQ(OverviewSquareColour(square, 3), map_.data[c.row][*c.range + c.step]);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OverviewColourTest,
                         testing::Values(OverviewCase{kPipeLeftRight, 2, &settings::range_pipe_uncoloured, 6, 2},
                                         OverviewCase{31, 1, &settings::range_pipe_uncoloured, 4, 5},
                                         OverviewCase{kChickensTap, 0, &settings::range_pipe_uncoloured, 1, 0},
                                         OverviewCase{kExit, 1, &settings::range_pipe_uncoloured, 2, 9},
                                         OverviewCase{113, 2, &settings::range_incubator_colour_1, 3, 10},
                                         OverviewCase{kSplitter, 1, &settings::range_splitter_random, 4, 27}));

TEST_F(CsetDrawingTest, AnEmptySquareTakesTheEmptyColour)
{
    EXPECT_EQ(OverviewSquareColour(LevelSquare{}, 3), 3);
}

struct FirstSquareCase {
    std::int32_t startView;
    std::uint32_t side;
    int cells;
    int first;
};

class OverviewFirstSquareTest : public testing::TestWithParam<FirstSquareCase> {};

TEST_P(OverviewFirstSquareTest, TheMapStartsAtTheRoundedStartViewInsideTheLevel)
{
    const FirstSquareCase& c = GetParam();
    EXPECT_EQ(OverviewFirstSquare(c.startView, c.side, c.cells), c.first);
}

// The cases fit a start view in pixels divided by 32 and rounded, so 80 gives 3 and 79 gives 2,
// then kept between 0 and side − cells. So 2000 is capped at 20, and both side 10 under 20 cells
// and a negative view give 0.
INSTANTIATE_TEST_SUITE_P(Views, OverviewFirstSquareTest,
                         testing::Values(FirstSquareCase{0, 40, 20, 0}, FirstSquareCase{80, 40, 20, 3},
                                         FirstSquareCase{79, 40, 20, 2}, FirstSquareCase{2000, 40, 20, 20},
                                         FirstSquareCase{320, 10, 20, 0}, FirstSquareCase{-50, 40, 20, 0}));

TEST_F(CsetDrawingTest, TheOverviewMapHasAFrameAndAPixelPerSquare)
{
    Level level;
    ASSERT_EQ(NewLevel(level), RESULT_OK); // 20 x 13, incomplete
    level.Square(0, 0).layers[0] = {kPipeLeftRight, 2, 0};
    level.Square(19, 12).layers[0] = {kPipeUpDown, 0, 0};
    BITMAP* target = Target(7, 30, 20);
    // The frame is 22 by 15 at (2, 1), one pixel around the 20 by 13 squares, so square (x, y)
    // lands at (3 + x, 2 + y). Coloured squares go through their type's row, empty ones take
    // colour 5, and pixels outside the frame keep 7.
    DrawOverviewMap(target, level, 2, 1, 22, 15, 5);
    EXPECT_EQ(getpixel(target, 2, 1), settings::range_incubator_colour_2 + 3);
    EXPECT_EQ(getpixel(target, 23, 15), settings::range_incubator_colour_2 + 3);
    EXPECT_EQ(getpixel(target, 3, 2), map_.data[2][settings::range_pipe_uncoloured + 6]);
    EXPECT_EQ(getpixel(target, 22, 14), settings::range_pipe_uncoloured + 6);
    EXPECT_EQ(getpixel(target, 4, 2), 5);
    EXPECT_EQ(getpixel(target, 1, 1), 7);
    EXPECT_EQ(getpixel(target, 24, 1), 7);
}

TEST_F(CsetDrawingTest, ACompleteLevelHasTheOtherFrameColour)
{
    EXPECT_EQ(OverviewFrameColour(true), settings::range_incubator_colour_1 + 3);
    EXPECT_EQ(OverviewFrameColour(false), settings::range_incubator_colour_2 + 3);
}

} // namespace
