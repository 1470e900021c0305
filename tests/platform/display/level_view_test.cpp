/*
 * Checks the level view's offset over a 1000 by 700 picture. The offset stays between 0 and the
 * picture size less the view size, and scrolling clamps each axis on its own. A moved flag is set
 * only when the offset changes, and points convert between view, level and 32-pixel squares.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include "platform/display/level_view.h"

namespace {

class LevelViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        picture_ = create_bitmap_ex(8, 1000, 700);
        SetLevelPicture(picture_);
        SetView(640, 416, 0, 0);
        ClearViewMoved();
    }
    void TearDown() override
    {
        SetLevelPicture(nullptr);
        SetView(640, 416, 0, 0);
        destroy_bitmap(picture_);
    }
    BITMAP* picture_ = nullptr;
};

TEST_F(LevelViewTest, MaximaAreThePictureLessTheViewAndNeverNegative)
{
    // 1000 - 640 = 360 and 700 - 416 = 284; a view larger than the picture gives 0, not a negative
    // maximum.
    EXPECT_EQ(ViewMaxX(), 360);
    EXPECT_EQ(ViewMaxY(), 284);
    SetView(1200, 800, 0, 0);
    EXPECT_EQ(ViewMaxX(), 0);
    EXPECT_EQ(ViewMaxY(), 0);
}

TEST_F(LevelViewTest, SetViewKeepsTheOffsetWithinThePicture)
{
    SetView(640, 416, 500, -20);
    EXPECT_EQ(ViewX(), 360);
    EXPECT_EQ(ViewY(), 0);
}

struct ScrollCase {
    int startX, startY;
    // Whether the moved flag is already set before the scroll; the table shows that a zero scroll
    // leaves a set flag set.
    bool movedBefore;
    int dx, dy;
    int endX, endY;
    bool movedAfter;
};

class ScrollViewCases : public LevelViewTest, public testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollViewCases, ClampsPerAxisAndFlagsOnlyRealMoves)
{
    const ScrollCase c = GetParam();
    SetViewOffset(c.startX, c.startY);
    // Down one and back up leaves the offset where it was but sets the flag, so the flag records
    // any move since it was last cleared.
    if (c.movedBefore)
        ScrollView(0, 1), ScrollView(0, -1); // a round trip that moves
    else
        ClearViewMoved();
    ASSERT_EQ(ViewMoved(), c.movedBefore);
    ScrollView(c.dx, c.dy);
    EXPECT_EQ(ViewX(), c.endX);
    EXPECT_EQ(ViewY(), c.endY);
    EXPECT_EQ(ViewMoved(), c.movedAfter);
}

INSTANTIATE_TEST_SUITE_P(Table, ScrollViewCases,
                         testing::Values(ScrollCase{20, 0, false, -50, 0, 0, 0, true},
                                         ScrollCase{20, 0, false, 0, 0, 20, 0, false},
                                         ScrollCase{20, 0, true, 0, 0, 20, 0, true},
                                         ScrollCase{0, 0, false, -5, -5, 0, 0, false},
                                         ScrollCase{350, 280, false, 50, 50, 360, 284, true},
                                         ScrollCase{360, 10, false, 8, -4, 360, 6, true},
                                         ScrollCase{10, 10, false, 20, 30, 30, 40, true}));

TEST_F(LevelViewTest, EdgeScrollMovesOnlyWhileThePointerTouchesThatEdge)
{
    SetViewOffset(100, 100);
    // At x 1 the pointer is not on the edge, so nothing moves; at x 0 the left edge allows the -8
    // step.
    EdgeScroll(1, 200, -8, 0);
    EXPECT_EQ(ViewX(), 100);
    EdgeScroll(0, 200, -8, 0);
    EXPECT_EQ(ViewX(), 92);
    EdgeScroll(0, 200, 8, 0); // at the left edge, scrolling right needs the right edge
    EXPECT_EQ(ViewX(), 92);
    // At the bottom-right corner both axes scroll at once.
    EdgeScroll(639, 479, 8, 8);
    EXPECT_EQ(ViewX(), 100);
    EXPECT_EQ(ViewY(), 108);
    EdgeScroll(300, 0, 0, -8);
    EXPECT_EQ(ViewY(), 100);
}

TEST_F(LevelViewTest, ConvertsBetweenViewLevelAndSquares)
{
    SetViewOffset(40, 70);
    EXPECT_EQ(ViewSquareX(), 1);
    EXPECT_EQ(ViewSquareY(), 2);
    EXPECT_EQ(ViewToLevel(10, 10).x, 50);
    EXPECT_EQ(LevelToView(50, 80).y, 10);
    const ViewPoint square = ViewSquareAt(10, 10);
    EXPECT_EQ(square.x, 1);
    EXPECT_EQ(square.y, 2);
    // Level point (50, 80) lies in square (1, 2), whose corner (32, 64) is (-8, -6) in view
    // coordinates.
    const ViewPoint corner = SnapToSquare(10, 10);
    EXPECT_EQ(corner.x, -8);
    EXPECT_EQ(corner.y, -6);
}

} // namespace
