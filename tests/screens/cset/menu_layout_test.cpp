/*
 * Pins the pixel rectangles from menu_layout to fixed numbers. These are where each object group's
 * menu window stands relative to its button, where each item's cell sits in its group's window,
 * and where tile-type cells sit. Cells lie on grids starting 3 pixels in, mostly 40 pixels apart.
 * One test checks, for all six groups, that every item of GroupItemCount fits inside its window
 * and takes a position of its own.
 */
#include <gtest/gtest.h>

#include "screens/cset/menu_layout.h"
#include "screens/cset/model/object_groups.h"

namespace {

TEST(MenuLayout, WindowsStandAboveTheirButtons)
{
    // Group 0 at button (44, 420): x 44, y 420 - 326 = 94, width 166.
    const Rect pipes = ObjectMenuWindow(0, 44, 420);
    EXPECT_EQ(pipes.x, 44);
    EXPECT_EQ(pipes.y, 420 - 326);
    EXPECT_EQ(pipes.w, 166);
    EXPECT_EQ(ObjectMenuWindow(1, 88, 420).w, 326);
    EXPECT_EQ(ObjectMenuWindow(3, 177, 416).y, 416 - 26);
    EXPECT_EQ(TileTypeMenuWindow(90, 463).y, 463 - 166);
}

// A group, an item in it, and the top-left corner its cell is expected at.
struct CellCase {
    int group, item, x, y;
};

class MenuCells : public testing::TestWithParam<CellCase> {};

TEST_P(MenuCells, SitWhereTheirGroupPutsThem)
{
    const CellCase& c = GetParam();
    const Rect cell = ObjectMenuCell(c.group, c.item);
    EXPECT_EQ(cell.x, c.x) << c.group << "/" << c.item;
    EXPECT_EQ(cell.y, c.y) << c.group << "/" << c.item;
}

// Most groups use a 40-pixel grid: group 1 item 48 is at x 3 + 6 * 40 = 243, while group 3 steps
// 20 pixels, so item 7 sits at 3 + 7 * 20 = 143.
INSTANTIATE_TEST_SUITE_P(Table, MenuCells,
                         testing::Values(CellCase{0, 0, 3, 3 + 4 * 40},      // after four empty cells
                                         CellCase{0, 4, 43, 3},              // the second column
                                         CellCase{1, 0, 3, 43},              // cell 2: column 0, row 1
                                         CellCase{1, 48, 3 + 6 * 40, 43},    // the exit: cell 50
                                         CellCase{2, 1, 43, 3},
                                         CellCase{2, 16, 83, 3},
                                         CellCase{3, 7, 3 + 7 * 20, 3},
                                         CellCase{4, 0, 3, 63},              // the fourth cell
                                         CellCase{5, 5, 27, 27}));

TEST(MenuLayout, EveryItemHasItsOwnCellInsideItsWindow)
{
    for (int group = 0; group < 6; ++group) {
        // The window's origin does not matter for cell positions, so any button position will do.
        const Rect window = ObjectMenuWindow(group, 0, 400);
        for (int a = 0; a < GroupItemCount(group); ++a) {
            const Rect cell = ObjectMenuCell(group, a);
            // Each cell must end at least 3 pixels inside the window's width and height, matching
            // the margin at the top-left.
            EXPECT_LE(cell.x + cell.w, window.w - 3) << group << "/" << a;
            EXPECT_LE(cell.y + cell.h, window.h - 3) << group << "/" << a;
            // Compares each item with every earlier one, so no two items of a group share a
            // top-left corner.
            for (int b = 0; b < a; ++b) {
                const Rect other = ObjectMenuCell(group, b);
                EXPECT_FALSE(other.x == cell.x && other.y == cell.y) << group << ": " << a << " and " << b;
            }
        }
    }
}

TEST(MenuLayout, TileTypesFromTheBottomUp)
{
    // Cell 0 is lowest and each later cell is 40 pixels higher: 123 - 3 * 40 = 3.
    EXPECT_EQ(TileTypeMenuCell(0).y, 123);
    EXPECT_EQ(TileTypeMenuCell(3).y, 3);
}

} // namespace
