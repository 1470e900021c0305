#include <allegro.h>
#include <gtest/gtest.h>

#include "tests/level/drawing/drawing_fixture.h"
#include "level/model/level.h"
#include "level/drawing/level_drawing_boards.h"
#include "level/drawing/level_drawing_shadows.h"

namespace {

using namespace drawing_test;

struct SourcesCase {
    int dx, dy;
    ShadowSources sources; // for square (5, 5)
};

class ShadowSourcesTest : public testing::TestWithParam<SourcesCase> {};

TEST_P(ShadowSourcesTest, TheSquaresWhoseMovedPicturesOverlapCastOntoIt)
{
    const SourcesCase& c = GetParam();
    EXPECT_EQ(ShadowSourcesOf(5, 5, c.dx, c.dy), c.sources);
}

INSTANTIATE_TEST_SUITE_P(Offsets, ShadowSourcesTest,
                         testing::Values(SourcesCase{50, 20, {3, 4, 4, 5}}, SourcesCase{0, 0, {5, 5, 5, 5}},
                                         SourcesCase{32, 32, {4, 4, 4, 4}}, SourcesCase{1, 31, {4, 5, 4, 5}},
                                         SourcesCase{-10, -40, {5, 6, 6, 7}}));

class ShadowDrawingTest : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        settings::levelbackgroundshadowsolid = -1;
        EXPECT_EQ(NewLevel(level_), RESULT_OK);
        EXPECT_EQ(CreateGrid(level_, 4, 4), RESULT_OK);
    }

    // Square (x, y) with its background and shadows, on its own.
    BITMAP* Background(int x, int y)
    {
        BITMAP* target = Target(kMask);
        DrawBackgroundWithShadows(target, art_, level_, x, y, 0, 0);
        return target;
    }

    int Board(int x, int y) const
    {
        const BoardPiece piece = BoardPieceOf(x, y);
        return BoardColour(piece.column, piece.row);
    }

    Level level_;
};

TEST_F(ShadowDrawingTest, AnEmptyLevelCastsNoShadow)
{
    BITMAP* target = Background(1, 1);
    for (int y = 0; y < 32; y += 4)
        for (int x = 0; x < 32; x += 4) EXPECT_EQ(getpixel(target, x, y), Board(1, 1)) << x << "," << y;
}

TEST_F(ShadowDrawingTest, AChickensTapInColumnZeroCastsTheFeedPipeShadowToItsRight)
{
    level_.Square(0, 1).layers[0] = {kChickensTap, 0, 0};
    // The feed pipe left of column 0, moved by (50, 20): from square (0, 1) it
    // covers the first 18 columns of (1, 1) below y 20, and the square under it.
    BITMAP* right = Background(1, 1);
    EXPECT_EQ(getpixel(right, 5, 25), kSolidShadow);
    EXPECT_EQ(getpixel(right, 17, 31), kSolidShadow);
    EXPECT_EQ(getpixel(right, 5, 10), Board(1, 1));
    BITMAP* below = Background(1, 2);
    EXPECT_EQ(getpixel(below, 5, 10), kSolidShadow);
    EXPECT_EQ(getpixel(below, 5, 25), Board(1, 2));
    // The tap square itself gets the feed pipe's shadow from two squares out.
    EXPECT_EQ(getpixel(Background(0, 1), 25, 25), kSolidShadow);
}

TEST_F(ShadowDrawingTest, TheFeedPipeNeedsTheTapInLayerZero)
{
    level_.Square(0, 1).layers[1] = {kChickensTap, 0, 0};
    EXPECT_EQ(getpixel(Background(1, 1), 5, 25), Board(1, 1));
}

TEST_F(ShadowDrawingTest, ADucksEggsTapInRowZeroCastsTheFeedPipeShadowBelowIt)
{
    level_.Square(0, 0).layers[0] = {kDucksEggsTap, 0, 0};
    // The feed pipe above row 0, moved by (50, 20), lands in the top 20 rows
    // of squares (1, 0) (from x 18 on) and (2, 0) (up to x 17).
    BITMAP* target = Background(2, 0);
    EXPECT_EQ(getpixel(target, 5, 10), kSolidShadow);
    EXPECT_EQ(getpixel(target, 20, 10), Board(2, 0));
    EXPECT_EQ(getpixel(Background(1, 0), 25, 10), kSolidShadow);
    EXPECT_EQ(getpixel(Background(1, 0), 10, 10), Board(1, 0));
}

TEST_F(ShadowDrawingTest, LayersAndCornerOverlaysCastShadowsButObstaclesDoNot)
{
    level_.Square(0, 0).obstacle = kBomb;
    EXPECT_EQ(getpixel(Background(2, 1), 5, 5), Board(2, 1));
    level_.Square(0, 0).corners = 1; // up-left quadrant, at x -14..1 of (2, 1)
    EXPECT_EQ(getpixel(Background(2, 1), 1, 0), kSolidShadow);
    EXPECT_EQ(getpixel(Background(2, 1), 2, 0), Board(2, 1));
    level_.Square(0, 0).layers[3] = {kPipeLeftRight, 2, 0};
    EXPECT_EQ(getpixel(Background(2, 1), 10, 5), kSolidShadow);
}

TEST_F(ShadowDrawingTest, TranslucentShadowsDarkenTheBoardsThroughTheColourMap)
{
    settings::levelbackgroundshadowsolid = 0;
    level_.Square(0, 0).layers[0] = {kPipeLeftRight, 0, 0};
    BITMAP* target = Background(2, 1);
    // Row 252 turns the shadow into one pixel value; that value's row,
    // looked up at the board's colour, gives the darkened colour.
    EXPECT_EQ(getpixel(target, 5, 5), map_.data[kTranslucentShadowPixel][Board(2, 1)]);
    EXPECT_EQ(getpixel(target, 5, 25), Board(2, 1));
}

TEST_F(ShadowDrawingTest, ShadowsCanBeSwitchedOff)
{
    settings::levelbackgroundshadowdraw = 0;
    level_.Square(0, 0).layers[0] = {kPipeLeftRight, 0, 0};
    EXPECT_EQ(getpixel(Background(2, 1), 5, 5), Board(2, 1));
}

TEST_F(ShadowDrawingTest, TheShadowOffsetComesFromTheSettings)
{
    settings::shadowoffset = {0, 0};
    level_.Square(2, 1).layers[0] = {kPipeLeftRight, 0, 0};
    BITMAP* target = Background(2, 1);
    EXPECT_EQ(getpixel(target, 10, 10), kSolidShadow);
    EXPECT_EQ(getpixel(target, 1, 10), Board(2, 1));
}

} // namespace
