/*
 * Tests how a single level square is drawn: which board piece sits under it, how a layer's type
 * picks a colour-map row, and the order and opacity of layers with boards on and off. It also
 * covers corner overlays, centred obstacles, the redraw mark, and the shadowed square used in the
 * game. Each check reads a pixel whose value the fixture's synthetic colours and colour map make
 * predictable.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include "tests/level/drawing/drawing_fixture.h"
#include "level/model/level.h"
#include "level/drawing/level_drawing_boards.h"
#include "level/drawing/level_drawing_layers.h"
#include "level/drawing/level_drawing_square.h"

namespace {

using namespace drawing_test;

class SquareDrawingTest : public DrawingTest {
protected:
    // Builds a fresh level with a width × height grid. New squares start with their redraw mark
    // set, which the redraw test relies on.
    Level MakeLevel(std::uint32_t width = 4, std::uint32_t height = 4)
    {
        Level level;
        EXPECT_EQ(NewLevel(level), RESULT_OK);
        EXPECT_EQ(CreateGrid(level, width, height), RESULT_OK);
        return level;
    }
};

struct BoardCase {
    int x, y;
    BoardPiece piece;
};

class BoardPieceTest : public SquareDrawingTest, public testing::WithParamInterface<BoardCase> {};

// The cases fit column = x mod 2 and row = (9 + 5 × pair + y) mod 16, with pair = x / 2 rounded
// down. In these cases 9 and 5 are the default initial and new board offsets. For example, (4, 0)
// is pair 2, so 9 + 10 = 19 gives row 3, and (-1, 0) is pair -1, which gives row 4 in column 1.
TEST_P(BoardPieceTest, EachPairOfColumnsStartsFurtherDownTheSheet)
{
    const BoardCase& c = GetParam();
    EXPECT_EQ(BoardPieceOf(c.x, c.y), c.piece);
    BITMAP* target = Target(kMask);
    DrawBackgroundPiece(target, art_, c.x, c.y, 0, 0);
    // Opposite corners of the cell both show the piece, so the whole 32 × 32 piece is copied.
    EXPECT_EQ(getpixel(target, 0, 0), BoardColour(c.piece.column, c.piece.row));
    EXPECT_EQ(getpixel(target, 31, 31), BoardColour(c.piece.column, c.piece.row));
}

INSTANTIATE_TEST_SUITE_P(DefaultOffsets, BoardPieceTest,
                         testing::Values(BoardCase{0, 0, {0, 9}}, BoardCase{2, 0, {0, 14}}, BoardCase{3, 1, {1, 15}},
                                         BoardCase{1, 0, {1, 9}}, BoardCase{0, 7, {0, 0}}, BoardCase{4, 0, {0, 3}},
                                         BoardCase{-1, 0, {1, 4}}));

TEST_F(SquareDrawingTest, BoardOffsetsComeFromTheSettings)
{
    settings::levelbackgroundinitialboardoffset = 0;
    settings::levelbackgroundnewboardoffset = 1;
    // With offsets 0 and 1, (5, 3) is pair 2 in column 1, so its row is 0 + 2 + 3 = 5.
    EXPECT_EQ(BoardPieceOf(0, 0), (BoardPiece{0, 0}));
    EXPECT_EQ(BoardPieceOf(5, 3), (BoardPiece{1, 5}));
}

// A layer's pixel where its picture is drawn, and what shows through elsewhere.
struct LayerCase {
    TileIndex tile;
    TileType type;
    ColourScheme row; // 0: the picture's own colours
};

class LayerColourTest : public SquareDrawingTest, public testing::WithParamInterface<LayerCase> {};

TEST_P(LayerColourTest, TypeZeroKeepsItsColoursOtherTypesTakeTheirSchemeRow)
{
    const LayerCase& c = GetParam();
    BITMAP* target = Target(7);
    DrawLayer(target, art_, TileLayer{c.tile, c.type, 0}, 0, 0, false);
    const int own = TileColour(c.tile);
    // (20, 20) is inside the picture's opaque part, and (0, 20) is in its first four transparent
    // columns.
    EXPECT_EQ(getpixel(target, 20, 20), c.row == 0 ? own : map_.data[c.row][own]);
    EXPECT_EQ(getpixel(target, 0, 20), 7) << "transparent pixels leave the target alone";
}

// The scheme row depends on the tile as well as the type. Type 2 gives row 2 on tile 1 but row 28
// on tile 116, and type 1 gives rows 5, 48 or 15 on tiles 31, 78 and 128.
INSTANTIATE_TEST_SUITE_P(Schemes, LayerColourTest,
                         testing::Values(LayerCase{1, 0, 0}, LayerCase{1, 2, 2}, LayerCase{28, 3, 3},
                                         LayerCase{30, 0, 0}, LayerCase{31, 1, 5}, LayerCase{78, 1, 48},
                                         LayerCase{112, 3, 11}, LayerCase{116, 2, 28}, LayerCase{128, 1, 15},
                                         LayerCase{140, 3, 21}, LayerCase{158, 2, 10}));

TEST_F(SquareDrawingTest, AnEmptyLayerDrawsNothing)
{
    BITMAP* target = Target(7);
    DrawLayer(target, art_, TileLayer{}, 0, 0, false);
    EXPECT_EQ(getpixel(target, 10, 10), 7);
}

TEST_F(SquareDrawingTest, OpaqueRecolouredLayersReplaceTheWholeCell)
{
    BITMAP* target = Target(7);
    // With the opaque flag, the picture's transparent pixels also go through the row, so mask 0
    // becomes map_.data[2][0] instead of leaving 7.
    DrawLayer(target, art_, TileLayer{1, 2, 0}, 0, 0, true);
    EXPECT_EQ(getpixel(target, 20, 20), map_.data[2][TileColour(1)]);
    EXPECT_EQ(getpixel(target, 0, 20), map_.data[2][kMask]);
}

TEST_F(SquareDrawingTest, WithBoardsTheSquareShowsItsPieceUnderTheLayers)
{
    Level level = MakeLevel();
    level.Square(3, 1).layers[0] = {kPipeLeftRight, 2, 0};
    BITMAP* target = Target(kMask);
    // Square (3, 1) takes piece (1, 15), and layer 0 of type 2 is drawn over it through row 2.
    DrawSquareStatic(target, art_, level, 3, 1, 0, 0);
    EXPECT_EQ(getpixel(target, 0, 0), BoardColour(1, 15));
    EXPECT_EQ(getpixel(target, 20, 20), map_.data[2][TileColour(kPipeLeftRight)]);
}

TEST_F(SquareDrawingTest, LayersAreDrawnInOrderSkippingEmptyOnes)
{
    Level level = MakeLevel();
    LevelSquare& square = level.Square(1, 1);
    square.layers[0] = {kPipeLeftRight, 0, 0};
    square.layers[2] = {kPipeUpDown, 0, 0};
    BITMAP* target = Target(kMask);
    DrawSquareStatic(target, art_, level, 1, 1, 0, 0);
    // Layer 2 is drawn after layer 0 and covers it, and the empty layer 1 changes nothing.
    EXPECT_EQ(getpixel(target, 20, 20), TileColour(kPipeUpDown));
}

TEST_F(SquareDrawingTest, WithoutBoardsAnEmptySquareShowsTheEmptyTileOpaquely)
{
    settings::levelbackgrounddraw = 0;
    Level level = MakeLevel();
    BITMAP* target = Target(7);
    // (10, 10) is the empty tile's one mark, and (20, 20) is one of its transparent pixels, copied
    // over the fill colour 7.
    DrawSquareStatic(target, art_, level, 2, 2, 0, 0);
    EXPECT_EQ(getpixel(target, 10, 10), TileColour(0));
    EXPECT_EQ(getpixel(target, 20, 20), kMask) << "the empty tile's transparent pixels are copied too";
}

TEST_F(SquareDrawingTest, WithoutBoardsOnlyLayerZeroIsOpaque)
{
    settings::levelbackgrounddraw = 0;
    Level level = MakeLevel();
    level.Square(0, 0).layers[0] = {kPipeLeftRight, 1, 0};
    level.Square(0, 0).layers[1] = {kPipeUpDown, 0, 0};
    BITMAP* target = Target(7);
    DrawSquareStatic(target, art_, level, 0, 0, 0, 0);
    // Layer 0 replaces the whole cell through row 1, so its transparent column becomes
    // map_.data[1][kMask], while layer 1 is drawn masked over it.
    EXPECT_EQ(getpixel(target, 0, 0), map_.data[1][kMask]);
    EXPECT_EQ(getpixel(target, 20, 20), TileColour(kPipeUpDown));
}

TEST_F(SquareDrawingTest, CornerValueZeroDrawsNoOverlay)
{
    Level level = MakeLevel();
    level.Square(1, 1).corners = 0;
    BITMAP* target = Target(kMask);
    DrawSquareStatic(target, art_, level, 1, 1, 0, 0);
    const int board = getpixel(target, 0, 0);
    // Each quadrant centre shows the same board colour as the cell's corner, so no overlay was
    // drawn.
    for (int n = 0; n < 4; ++n) EXPECT_EQ(getpixel(target, (n % 2) * 16 + 8, (n / 2) * 16 + 8), board);
}

TEST_F(SquareDrawingTest, CornerValueNineDrawsTheUpLeftAndDownRightOverlay)
{
    EXPECT_EQ(kCornerObjectBase + 9, 182);
    // One picture for both corners, not one per corner.
    art_.corners[1] = nullptr;
    art_.corners[8] = nullptr;
    Level level = MakeLevel();
    level.Square(1, 1).corners = 9;
    BITMAP* target = Target(kMask);
    // With the single-corner pictures 1 and 8 removed, the overlay colours can only come from
    // picture 9, which covers bits 0 and 3.
    DrawSquareStatic(target, art_, level, 1, 1, 0, 0);
    EXPECT_EQ(getpixel(target, 8, 8), CornerColour(0));
    EXPECT_EQ(getpixel(target, 24, 24), CornerColour(3));
    const BoardPiece piece = BoardPieceOf(1, 1);
    EXPECT_EQ(getpixel(target, 24, 8), BoardColour(piece.column, piece.row)) << "no overlay at the up-right corner";
}

struct CornerColourCase {
    const char* name;
    TileType pairType;  // of the diagonal pair from (1, 1) to (2, 2)
    TileType otherType; // of a pipe at (3, 1) crossing (2, 1)'s down-right corner
};

class CornerOverlayColours : public SquareDrawingTest, public testing::WithParamInterface<CornerColourCase> {};

// The overlay is the picture for the flag value in its own colours, whatever
// the colour of the pipes that pass the corner.
TEST_P(CornerOverlayColours, AreThePicturesOwn)
{
    const CornerColourCase& c = GetParam();
    Level level = MakeLevel();
    level.Square(1, 1).layers[0] = {kPipeUpLeftDownRight, c.pairType, 0};
    level.Square(2, 2).layers[0] = {kPipeUpLeftDownRight, c.pairType, 0};
    level.Square(3, 1).layers[0] = {kPipeUpRightDownLeft, c.otherType, 0};
    // The diagonal pair and the pipe at (3, 1) both pass the lower corners of (2, 1), and each
    // case varies the pipes' types.
    level.Square(2, 1).corners = DirectionBit(DirDownLeft) | DirectionBit(DirDownRight);
    // Only the picture for both corners at once is there to draw.
    art_.corners[DirectionBit(DirDownLeft)] = nullptr;
    art_.corners[DirectionBit(DirDownRight)] = nullptr;
    BITMAP* target = Target(kMask);
    DrawSquareStatic(target, art_, level, 2, 1, 0, 0);
    EXPECT_EQ(getpixel(target, 8, 24), CornerColour(DirDownLeft));
    EXPECT_EQ(getpixel(target, 24, 24), CornerColour(DirDownRight));
}

INSTANTIATE_TEST_SUITE_P(Pipes, CornerOverlayColours,
                         testing::Values(CornerColourCase{"steel", 0, 0}, CornerColourCase{"coloured", 2, 2},
                                         CornerColourCase{"twoColours", 2, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ObstacleCase {
    ObstacleCode code;
    int inset;
};

class ObstacleInsetTest : public SquareDrawingTest, public testing::WithParamInterface<ObstacleCase> {};

TEST_P(ObstacleInsetTest, ObstaclesSitCentredAtTheirInset)
{
    const ObstacleCase& c = GetParam();
    // The cases fit an inset of half of 32 minus the picture's side in the fixture. So 16-pixel
    // arrows sit at 8, 12-pixel obstacles at 10 and 8-pixel ones at 12. The checks find the
    // picture's first and last pixels exactly at those points.
    EXPECT_EQ(ObstacleInset(c.code), c.inset);
    Level level = MakeLevel();
    level.Square(2, 3).obstacle = c.code;
    BITMAP* target = Target(kMask);
    DrawSquareStatic(target, art_, level, 2, 3, 0, 0);
    EXPECT_EQ(getpixel(target, c.inset, c.inset), ObstacleColour(c.code));
    EXPECT_NE(getpixel(target, c.inset - 1, c.inset - 1), ObstacleColour(c.code));
    const int far = 32 - c.inset;
    EXPECT_EQ(getpixel(target, far - 1, far - 1), ObstacleColour(c.code));
    EXPECT_NE(getpixel(target, far, far), ObstacleColour(c.code));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ObstacleInsetTest,
                         testing::Values(ObstacleCase{1, 8}, ObstacleCase{8, 8}, ObstacleCase{9, 12},
                                         ObstacleCase{16, 12}, ObstacleCase{17, 10}, ObstacleCase{21, 10},
                                         ObstacleCase{22, 10}, ObstacleCase{26, 12}, ObstacleCase{29, 12},
                                         ObstacleCase{30, 10}, ObstacleCase{37, 10}));

TEST_F(SquareDrawingTest, DrawingASquareClearsItsRedrawMark)
{
    Level level = MakeLevel();
    // Only the drawn square's mark is cleared, and a neighbouring square keeps its own mark.
    ASSERT_NE(level.Square(1, 2).redraw, 0);
    DrawSquareStatic(Target(kMask), art_, level, 1, 2, 0, 0);
    EXPECT_EQ(level.Square(1, 2).redraw, 0);
    EXPECT_NE(level.Square(2, 1).redraw, 0);
}

TEST_F(SquareDrawingTest, TheGamesSquareHasShadowsUnderItsLayers)
{
    settings::levelbackgroundshadowsolid = -1;
    Level level = MakeLevel();
    level.Square(0, 0).layers[0] = {kPipeLeftRight, 0, 0};
    level.Square(2, 1).layers[0] = {kPipeUpDown, 0, 0};
    BITMAP* target = Target(kMask);
    DrawSquareWithShadows(target, art_, level, 2, 1, 0, 0);
    // (0, 0) moved by (50, 20) covers x 0..17 and y 0..19 of (2, 1).
    EXPECT_EQ(getpixel(target, 1, 5), kSolidShadow);
    // Below the shadow's 20 rows, the board piece of (2, 1), which is (0, 15), shows through.
    EXPECT_EQ(getpixel(target, 1, 25), BoardColour(0, 15));
    // The square's own layer is drawn over the shadow.
    EXPECT_EQ(getpixel(target, 20, 5), TileColour(kPipeUpDown));
}

} // namespace
