/*
 * Gives the pixel rectangles of the panel's pop-up menus. kShapes fixes each object group's window
 * and cell size, and PlaceOf turns an item number into a column and row that ObjectMenuCell
 * multiplies by that cell size. Groups outside 0..5 get an empty rectangle and a face size of 0.
 */
#include "screens/cset/menu_layout.h"

namespace {

constexpr int kMargin = 3;

struct MenuShape {
    int width, height, cell;
};

constexpr MenuShape kShapes[6] = {{166, 326, 40}, {326, 326, 40}, {406, 326, 40},
                                  {166, 26, 20},  {86, 86, 20},   {102, 102, 24}};

struct Place {
    int column, row;
};

Place PlaceOf(int group, int item)
{
    switch (group) {
    case 0: return {(item + 4) / 8, (item + 4) % 8}; // column by column, four empty cells first
    case 1: {
        const int k = item + 2;
        // Items fill two columns side by side, 16 per column pair, after two empty cells: item 0
        // makes k 2, giving column 0 row 1, and item 1 gives column 1 row 1.
        return {2 * (k / 16) + k % 2, (k % 16) / 2};
    }
    case 2: return {2 * (item / 16) + item % 2, (item % 16) / 2};
    case 3: return {item, 0};
    case 4: return {(item + 3) / 4, (item + 3) % 4}; // four rows, from the fourth cell
    case 5: return {item / 4, item % 4};
    default: return {0, 0};
    }
}

} // namespace

Rect ObjectMenuWindow(int group, int buttonX, int buttonY)
{
    if (group < 0 || group > 5) return {};
    const MenuShape& s = kShapes[group];
    return Rect{buttonX, buttonY - s.height, s.width, s.height};
}

Rect ObjectMenuCell(int group, int item)
{
    if (group < 0 || group > 5) return {};
    const int cell = kShapes[group].cell;
    const Place p = PlaceOf(group, item);
    return Rect{kMargin + p.column * cell, kMargin + p.row * cell, cell, cell};
}

int ObjectMenuFaceSize(int group) { return group >= 0 && group <= 5 ? kShapes[group].cell - 8 : 0; }

Rect TileTypeMenuWindow(int buttonX, int buttonY) { return Rect{buttonX, buttonY - 166, 46, 166}; }

Rect TileTypeMenuCell(int type) { return Rect{3, 123 - 40 * type, 40, 40}; }
