/*
 * Checks the dirty-cell grid, which copies marked cells of a scrolled level picture into a
 * MemoryPresenter's DrawTarget. Marking sets a cell's counter to the page count. Each
 * RedrawDirtyCells pass copies the marked cells, lowers their counters by one and returns the box
 * it copied. Cells are 32 pixels, and the grid shifts with the view offset modulo 32.
 */
#include <allegro.h>
#include <gtest/gtest.h>
#include <memory>

#include "platform/display/dirty_cells.h"
#include "platform/display/display_state.h"
#include "platform/display/frame_presenter.h"
#include "platform/display/level_view.h"

namespace {

// Values run from 1 to 250 and are never kUntouched, so any pixel a redraw copies differs from the
// cleared DrawTarget.
int Pattern(int x, int y) { return 1 + (x * 7 + y * 13) % 250; }

constexpr int kUntouched = 0;

class DirtyCellsTest : public testing::Test {
protected:
    // Leaves DrawTarget at kUntouched and every counter at zero, so a test sees only its own
    // marks.
    void Use(int pages, int viewX, int viewY)
    {
        presenter_ = std::make_unique<MemoryPresenter>(pages);
        SetFramePresenter(presenter_.get());
        picture_ = create_bitmap_ex(8, 1600, 1200);
        for (int y = 0; y < picture_->h; ++y)
            for (int x = 0; x < picture_->w; ++x) _putpixel(picture_, x, y, Pattern(x, y));
        SetLevelPicture(picture_);
        SetView(640, 416, viewX, viewY);
        ClearAll();
        clear_to_color(DrawTarget, kUntouched);
    }
    void TearDown() override
    {
        ClearAll();
        SetLevelPicture(nullptr);
        SetFramePresenter(nullptr);
        presenter_.reset();
        if (picture_) destroy_bitmap(picture_);
    }
    static void ClearAll()
    {
        // Two full passes drain a counter of up to two pages, since each pass lowers a copied
        // cell's counter by one.
        for (int page = 0; page < 2; ++page) RedrawDirtyCells(kDirtyColumns, kDirtyRows);
    }
    // Whether the view pixel shows the level picture there.
    static bool Copied(int x, int y) { return getpixel(DrawTarget, x, y) == Pattern(x + ViewX(), y + ViewY()); }

    std::unique_ptr<MemoryPresenter> presenter_;
    BITMAP* picture_ = nullptr;
};

TEST_F(DirtyCellsTest, MarkingIsClippedToTheGrid)
{
    Use(2, 0, 0);
    // Counters read 2 because there are two pages, and asking about a cell off the grid gives 0.
    MarkCells(-3, -3, 100, 100);
    for (int row = 0; row < kDirtyRows; ++row)
        for (int column = 0; column < kDirtyColumns; ++column) EXPECT_EQ(CellCounter(column, row), 2);
    EXPECT_EQ(CellCounter(-1, 0), 0);
    EXPECT_EQ(CellCounter(kDirtyColumns, 0), 0);
}

TEST_F(DirtyCellsTest, RectanglesMarkTheCellsOfTheScrolledGrid)
{
    Use(1, 40, 70); // the grid starts 8 pixels left and 6 up of the view
    MarkRectCells({20, 10, 10, 10}); // grid x 28..37, y 16..25: columns 0 and 1 of row 0
    EXPECT_EQ(CellCounter(0, 0), 1);
    EXPECT_EQ(CellCounter(1, 0), 1);
    EXPECT_EQ(CellCounter(2, 0), 0);
    EXPECT_EQ(CellCounter(0, 1), 0);
    MarkRectCells({0, 26, 1, 1}); // grid y 32: row 1
    EXPECT_EQ(CellCounter(0, 1), 1);
    MarkRectCells({100, 100, 0, 5}); // empty
    EXPECT_EQ(CellCounter(3, 3), 0);
}

TEST_F(DirtyCellsTest, AdjacentDirtyCellsAreCopiedAsRunsFromTheScrolledPicture)
{
    Use(1, 40, 70);
    // Columns 2 to 4 of row 1 are grid x 64..159 and y 32..63, which the 8- and 6-pixel shift puts
    // at view x 56..151 and y 26..57.
    MarkCells(2, 1, 4, 1);
    MarkCells(7, 1, 7, 1);
    const Rect copied = RedrawDirtyCells(kDirtyColumns, kDirtyRows);
    // Runs at x 56..151 and 216..247, y 26..57.
    EXPECT_EQ(copied.x, 56);
    EXPECT_EQ(copied.y, 26);
    // The box spans both runs, including the unmarked columns 5 and 6 between them, which stay
    // untouched.
    EXPECT_EQ(copied.w, 248 - 56);
    EXPECT_EQ(copied.h, 32);
    EXPECT_TRUE(Copied(56, 26));
    EXPECT_TRUE(Copied(151, 57));
    EXPECT_TRUE(Copied(216, 40));
    EXPECT_TRUE(Copied(247, 57));
    EXPECT_EQ(getpixel(DrawTarget, 55, 26), kUntouched);
    EXPECT_EQ(getpixel(DrawTarget, 152, 26), kUntouched);
    EXPECT_EQ(getpixel(DrawTarget, 100, 58), kUntouched);
    EXPECT_EQ(getpixel(DrawTarget, 184, 40), kUntouched);
    EXPECT_EQ(CellCounter(3, 1), 0);
}

TEST_F(DirtyCellsTest, TheLastRowCopiesOnlyWhatTheFirstRowLeavesUncovered)
{
    Use(1, 0, 70); // 6 pixels of the first row are scrolled off
    MarkCells(0, 13, 0, 13);
    const Rect copied = RedrawDirtyCells(kDirtyColumns, kDirtyRows);
    // Row 13 is grid y 416..447, which is view y 410..441; clipped to the view's 416 rows, only
    // 410..415 are copied.
    EXPECT_EQ(copied.y, 13 * 32 - 6);
    EXPECT_EQ(copied.h, 6);
    EXPECT_TRUE(Copied(0, 415));
    EXPECT_EQ(getpixel(DrawTarget, 0, 416), kUntouched);

    SetViewOffset(0, 64); // nothing left over: the last row copies nothing
    MarkCells(0, 13, 0, 13);
    // The pass still clears the counter even when it copies nothing.
    EXPECT_TRUE(RectEmpty(RedrawDirtyCells(kDirtyColumns, kDirtyRows)));
    EXPECT_EQ(CellCounter(0, 13), 0);
}

TEST_F(DirtyCellsTest, WithTwoPagesEachMarkedCellIsCopiedTwiceAndNoMore)
{
    Use(2, 0, 0);
    MarkCells(5, 5, 5, 5);
    // Each pass lowers the counter by one, so the third finds nothing left.
    EXPECT_FALSE(RectEmpty(RedrawDirtyCells(kDirtyColumns, kDirtyRows)));
    EXPECT_EQ(CellCounter(5, 5), 1);
    EXPECT_FALSE(RectEmpty(RedrawDirtyCells(kDirtyColumns, kDirtyRows)));
    EXPECT_EQ(CellCounter(5, 5), 0);
    EXPECT_TRUE(RectEmpty(RedrawDirtyCells(kDirtyColumns, kDirtyRows)));
}

TEST_F(DirtyCellsTest, OnlyTheRequestedPartOfTheGridIsRedrawn)
{
    Use(1, 0, 0);
    MarkCells(0, 0, 20, 0);
    // Only columns 0 to 9 are handled: 10 cells of 32 pixels give the width of 320, and column 10
    // keeps its mark.
    const Rect copied = RedrawDirtyCells(10, kDirtyRows);
    EXPECT_EQ(copied.w, 320);
    EXPECT_EQ(CellCounter(9, 0), 0);
    EXPECT_EQ(CellCounter(10, 0), 1);
}

} // namespace
