/*
 * Tests the level picture, an 8-bit bitmap of 32-pixel squares built from a level's grid. Squares
 * with a nonzero redraw mark are redrawn into it one by one, and it is copied to DrawTarget
 * through a view, either whole or only where dirty cells hold a count. The fixture makes a 30 by
 * 20 level, a one-page MemoryPresenter and a 640 by 416 view at (0, 0). It also shows any pending
 * full redraw, so each test starts with no counted cells. Presentation, the frame presenter and
 * the picture are shared global state, and TearDown puts them back.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/display/dirty_cells.h"
#include "platform/display/display_state.h"
#include "platform/display/frame_presenter.h"
#include "platform/display/level_view.h"
#include "tests/level/drawing/drawing_fixture.h"
#include "level/model/level.h"
#include "level/drawing/level_picture.h"
#include "level/drawing/level_picture_view.h"

namespace {

using namespace drawing_test;

class LevelPictureTest : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        // One page, so a drawn square adds 1 to the counter of each cell that shows it.
        presenter_ = std::make_unique<MemoryPresenter>(1);
        SetFramePresenter(presenter_.get());
        Presentation.dirtyCellsOn = true;
        EXPECT_EQ(NewLevel(level_), RESULT_OK);
        EXPECT_EQ(CreateGrid(level_, 30, 20), RESULT_OK);
        ASSERT_EQ(CreateLevelPicture(level_), RESULT_OK);
        SetView(640, 416, 0, 0);
        ClearCells();
        // Leave no full redraw pending from an earlier test.
        while (FullLevelRedrawPending()) ShowLevelPicture(level_, 640, 416);
        ClearCells();
    }
    void TearDown() override
    {
        ClearCells();
        DestroyLevelPicture();
        SetFramePresenter(nullptr);
        presenter_.reset();
        // Tests may turn dirty-cell updating off, so the global setting is switched back on and
        // later tests run with it on.
        Presentation.dirtyCellsOn = true;
        DrawingTest::TearDown();
    }
    static void ClearCells()
    {
        // Two passes, so a cell counted for each of two pages is cleared as well as a one-page
        // count; such a cell holds a count of 2, as in WithTwoPagesACellIsMarkedForBoth.
        for (int page = 0; page < 2; ++page) RedrawDirtyCells(kDirtyColumns, kDirtyRows);
    }
    // Counts the cells whose counter is nonzero, not the sum of counters, so one cell counted
    // twice adds 1.
    static int MarkedCells()
    {
        int marked = 0;
        for (int row = 0; row < kDirtyRows; ++row)
            for (int column = 0; column < kDirtyColumns; ++column) marked += CellCounter(column, row) > 0;
        return marked;
    }
    // Leaves every square unmarked, so only the marks a test sets decide what
    // DrawMarkedLevelSquares draws.
    void ClearMarks()
    {
        for (LevelSquare& square : level_.grid) square.redraw = 0;
    }

    std::unique_ptr<MemoryPresenter> presenter_;
    Level level_;
};

TEST_F(LevelPictureTest, ThePictureHasTheLevelsSizeAndGoesToTheView)
{
    ASSERT_NE(LevelPicture(), nullptr);
    // 30 by 20 squares of 32 pixels give a 960 by 640 bitmap, larger than the 640 by 416 view.
    EXPECT_EQ(LevelPicture()->w, 30 * 32);
    EXPECT_EQ(LevelPicture()->h, 20 * 32);
    EXPECT_EQ(bitmap_color_depth(LevelPicture()), 8);
    DestroyLevelPicture();
    EXPECT_EQ(LevelPicture(), nullptr);
}

TEST_F(LevelPictureTest, ANewPictureReplacesThePreviousOne)
{
    Level small;
    ASSERT_EQ(NewLevel(small), RESULT_OK);
    ASSERT_EQ(CreateLevelPicture(small), RESULT_OK);
    // NewLevel alone gives a 20 by 13 level, so the replacement picture is 640 by 416, exactly the
    // size of the view.
    EXPECT_EQ(LevelPicture()->w, 20 * 32);
    EXPECT_EQ(LevelPicture()->h, 13 * 32);
}

TEST_F(LevelPictureTest, ALevelWithoutGridHasNoPicture)
{
    Level empty;
    // A level that was never given a grid fails with ERR_GENERAL, and the picture the fixture made
    // is gone afterwards as well.
    EXPECT_EQ(CreateLevelPicture(empty), ERR_GENERAL);
    EXPECT_EQ(LevelPicture(), nullptr);
}

TEST_F(LevelPictureTest, OnlyMarkedSquaresAreRedrawnAndTheirMarksCleared)
{
    // Drawing every square also clears every mark, as the next line checks.
    DrawAllLevelSquares(level_);
    for (const LevelSquare& square : level_.grid) ASSERT_EQ(square.redraw, 0);
    level_.Square(3, 2).layers[0] = {kPipeLeftRight, 0, 0};
    level_.Square(4, 2).layers[0] = {kPipeLeftRight, 0, 0};
    level_.Square(3, 2).redraw = -1; // (4, 2) changed without a mark
    ClearCells();

    DrawMarkedLevelSquares(level_);
    // Pixels are sampled 20 pixels into each square. Square (3, 2) now shows the pipe tile, while
    // (4, 2), changed but unmarked, keeps its old drawing.
    EXPECT_EQ(getpixel(LevelPicture(), 3 * 32 + 20, 2 * 32 + 20), TileColour(kPipeLeftRight));
    EXPECT_NE(getpixel(LevelPicture(), 4 * 32 + 20, 2 * 32 + 20), TileColour(kPipeLeftRight));
    EXPECT_EQ(level_.Square(3, 2).redraw, 0);
    // With the view at (0, 0), square (3, 2) is shown by cell (3, 2), so the one redrawn square
    // counts one cell once.
    EXPECT_EQ(CellCounter(3, 2), 1);
    EXPECT_EQ(MarkedCells(), 1);
}

TEST_F(LevelPictureTest, DrawnSquaresMarkTheCellsThatShowThem)
{
    // The offset 100 lies inside square column 3 and 70 inside square row 2, so square (5, 4)
    // lands in cell (5 - 3, 4 - 2).
    SetView(640, 416, 100, 70); // square (5, 4) is in cell (2, 2)
    ClearMarks();
    level_.Square(5, 4).redraw = -1;
    level_.Square(0, 0).redraw = -1; // scrolled out of view
    DrawMarkedLevelSquares(level_);
    EXPECT_EQ(CellCounter(2, 2), 1);
    EXPECT_EQ(MarkedCells(), 1);
    // The out-of-view square counts no cell, yet its mark is still cleared.
    EXPECT_EQ(level_.Square(0, 0).redraw, 0);
}

TEST_F(LevelPictureTest, WithTwoPagesACellIsMarkedForBoth)
{
    MemoryPresenter pages(2);
    SetFramePresenter(&pages);
    ClearMarks();
    level_.Square(1, 1).redraw = -1;
    DrawMarkedLevelSquares(level_);
    // With two pages the same square raises the cell's counter to 2.
    EXPECT_EQ(CellCounter(1, 1), 2);
    ClearCells();
    // The cells are cleared and the fixture's presenter is set back before the local two-page
    // presenter goes out of scope.
    SetFramePresenter(presenter_.get());
}

TEST_F(LevelPictureTest, NoCellsAreMarkedWhileDirtyCellUpdatingIsOff)
{
    Presentation.dirtyCellsOn = false;
    DrawLevelSquares(level_, 0, 0, 5, 5);
    EXPECT_EQ(MarkedCells(), 0);
}

TEST_F(LevelPictureTest, ABlockOfSquaresIsClippedToTheLevel)
{
    ClearMarks();
    // Clipping (-3, -3)..(1, 0) to the level leaves squares (0, 0) and (1, 0), which are two cells
    // with the view at (0, 0).
    DrawLevelSquares(level_, -3, -3, 1, 0);
    EXPECT_EQ(MarkedCells(), 2);
    DrawLevelSquares(level_, 29, 19, 40, 40);
    // The far corner past the level is clipped to (29, 19), the last square, which is still drawn
    // and left unmarked.
    EXPECT_EQ(level_.Square(29, 19).redraw, 0);
}

TEST_F(LevelPictureTest, ARectangleOfLevelPixelsMarksTheSquaresItTouches)
{
    ClearMarks();
    MarkSquaresUnder(level_, {40, 10, 30, 30}); // x 40..69, y 10..39
    int marked = 0;
    for (const LevelSquare& square : level_.grid) marked += square.redraw != 0;
    // x 40..69 covers square columns 1 and 2, and y 10..39 covers rows 0 and 1, so four squares in
    // all.
    EXPECT_EQ(marked, 4);
    EXPECT_NE(level_.Square(1, 0).redraw, 0);
    EXPECT_NE(level_.Square(2, 1).redraw, 0);
    MarkSquaresUnder(level_, {-20, -20, 10, 10}); // off the level
    MarkSquaresUnder(level_, {100, 100, 0, 10});  // empty
    marked = 0;
    for (const LevelSquare& square : level_.grid) marked += square.redraw != 0;
    // Neither the off-level rectangle nor the zero-width one adds a mark.
    EXPECT_EQ(marked, 4);
}

// A level size and a view origin, with the visible cell columns and rows expected for them.
struct CellCountCase {
    int viewX, viewY;
    int width, height; // of the level, in squares
    int columns, rows;
};

class VisibleCellsTest : public LevelPictureTest, public testing::WithParamInterface<CellCountCase> {};

TEST_P(VisibleCellsTest, TheViewCopiesTheCellsItShows)
{
    const CellCountCase& c = GetParam();
    Level level;
    ASSERT_EQ(NewLevel(level), RESULT_OK);
    ASSERT_EQ(CreateGrid(level, static_cast<std::uint32_t>(c.width), static_cast<std::uint32_t>(c.height)), RESULT_OK);
    ASSERT_EQ(CreateLevelPicture(level), RESULT_OK);
    SetView(640, 416, c.viewX, c.viewY);
    EXPECT_EQ(VisibleCellColumns(c.width), c.columns);
    EXPECT_EQ(VisibleCellRows(c.height), c.rows);
}

// With a 640 by 416 view, offset 8 gives 21 columns because squares at both edges are partly
// shown. Levels of 20 by 13 and larger give 14 rows, and a 5 by 4 level gives 5 columns and 5
// rows.
INSTANTIATE_TEST_SUITE_P(Views, VisibleCellsTest,
                         testing::Values(CellCountCase{0, 0, 30, 20, 20, 14}, CellCountCase{8, 0, 30, 20, 21, 14},
                                         CellCountCase{0, 8, 30, 20, 20, 14}, CellCountCase{0, 0, 20, 13, 20, 14},
                                         CellCountCase{0, 0, 5, 4, 5, 5}, CellCountCase{32, 64, 128, 128, 20, 14}));

TEST_F(LevelPictureTest, AFullRedrawCopiesTheWholeViewForEveryPage)
{
    DrawAllLevelSquares(level_);
    ClearCells();
    // Filling DrawTarget with 255 shows which pixels the copy wrote.
    clear_to_color(DrawTarget, 255);
    SetView(640, 416, 8, 40);
    RequestFullLevelRedraw();
    EXPECT_TRUE(FullLevelRedrawPending());
    const Rect copied = ShowLevelPicture(level_, 640, 416);
    EXPECT_EQ(copied.w, 640);
    EXPECT_EQ(copied.h, 416);
    // The view's bottom-right pixel comes from the picture shifted by the view origin (8, 40).
    EXPECT_EQ(getpixel(DrawTarget, 639, 415), getpixel(LevelPicture(), 639 + 8, 415 + 40));
    EXPECT_EQ(getpixel(DrawTarget, 0, 416), 255) << "nothing below the view";
    // Showing the picture uses up the request.
    EXPECT_FALSE(FullLevelRedrawPending());
}

TEST_F(LevelPictureTest, WithoutARequestOnlyDirtyCellsAreCopied)
{
    DrawAllLevelSquares(level_);
    ClearCells();
    clear_to_color(DrawTarget, 255);
    // Marking only cell (2, 3) copies one 32-pixel cell at (64, 96) and leaves the rest of
    // DrawTarget at 255.
    MarkCells(2, 3, 2, 3);
    const Rect copied = ShowLevelPicture(level_, 640, 416);
    EXPECT_EQ(copied.x, 64);
    EXPECT_EQ(copied.y, 96);
    EXPECT_EQ(copied.w, 32);
    EXPECT_EQ(getpixel(DrawTarget, 70, 100), getpixel(LevelPicture(), 70, 100));
    EXPECT_EQ(getpixel(DrawTarget, 10, 10), 255);
}

TEST_F(LevelPictureTest, TheLastLevelRowIsCopiedWhenTheViewIsAligned)
{
    Level level;
    ASSERT_EQ(NewLevel(level), RESULT_OK); // 20 x 13: exactly the view
    ASSERT_EQ(CreateLevelPicture(level), RESULT_OK);
    SetView(640, 416, 0, 0);
    DrawAllLevelSquares(level);
    clear_to_color(DrawTarget, 255);
    ShowLevelPicture(level, 640, 416);
    // This pixel is in level row 12, the last one, because a 20 by 13 level fills the view
    // exactly.
    EXPECT_EQ(getpixel(DrawTarget, 639, 415), getpixel(LevelPicture(), 639, 415));
}

TEST_F(LevelPictureTest, WithDirtyCellsOffTheWholeViewIsCopiedEveryFrame)
{
    Presentation.dirtyCellsOn = false;
    DrawAllLevelSquares(level_);
    // Two frames, because with updating off the whole view is copied every time, not only after a
    // request.
    for (int frame = 0; frame < 2; ++frame) {
        clear_to_color(DrawTarget, 255);
        const Rect copied = ShowLevelPicture(level_, 640, 416);
        EXPECT_EQ(copied.w, 640);
        EXPECT_EQ(getpixel(DrawTarget, 300, 300), getpixel(LevelPicture(), 300, 300));
    }
}

} // namespace
