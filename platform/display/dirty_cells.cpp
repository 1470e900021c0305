/*
 * Keeps a 21×14 grid of counters, one per level square in view. Marking sets a cell's counter to
 * the number of pages. Each RedrawDirtyCells pass copies the cell from the level picture and
 * counts it down by one, so every page gets the copy exactly once. MarkRectCells converts view
 * pixels to cells using the view's offset within a square, as RedrawDirtyCells does.
 */
#include "platform/display/dirty_cells.h"

#include <algorithm>
#include <allegro.h>

#include "platform/display/display_state.h"
#include "platform/display/frame_presenter.h"
#include "platform/display/level_view.h"

namespace {

int gCounters[kDirtyRows][kDirtyColumns] = {};

// Rounds toward minus infinity for positive divisors. For example, FloorDiv(-1, 32) is -1 rather
// than 0, so a rectangle partly left of the view marks column -1, which MarkCells then clips.
int FloorDiv(int value, int divisor) { return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor); }

} // namespace

void MarkAllCells() { MarkCells(0, 0, kDirtyColumns - 1, kDirtyRows - 1); }

void MarkCells(int column0, int row0, int column1, int row1)
{
    column0 = std::max(column0, 0);
    row0 = std::max(row0, 0);
    column1 = std::min(column1, kDirtyColumns - 1);
    row1 = std::min(row1, kDirtyRows - 1);
    const int pages = PageCount();
    // Marking resets counters to the page count instead of adding, so marking a cell twice before
    // a redraw costs no extra copies.
    for (int row = row0; row <= row1; ++row)
        for (int column = column0; column <= column1; ++column) gCounters[row][column] = pages;
}

void MarkRectCells(const Rect& area)
{
    if (RectEmpty(area)) return;
    // The grid follows the squares of the level, not the screen.
    const int x = area.x + ViewX() % kSquareSize;
    const int y = area.y + ViewY() % kSquareSize;
    MarkCells(FloorDiv(x, kSquareSize), FloorDiv(y, kSquareSize), FloorDiv(x + area.w - 1, kSquareSize),
              FloorDiv(y + area.h - 1, kSquareSize));
}

int CellCounter(int column, int row)
{
    // Cells outside the grid read as clean.
    if (column < 0 || column >= kDirtyColumns || row < 0 || row >= kDirtyRows) return 0;
    return gCounters[row][column];
}

Rect RedrawDirtyCells(int columns, int rows)
{
    columns = std::clamp(columns, 0, kDirtyColumns);
    rows = std::clamp(rows, 0, kDirtyRows);
    BITMAP* picture = LevelPicture();
    // The same offsets as in MarkRectCells, so cell boundaries agree between marking and copying.
    const int offsetX = ViewX() % kSquareSize;
    const int offsetY = ViewY() % kSquareSize;
    Rect copied;
    for (int row = 0; row < rows; ++row) {
        // The last row shows only what the scrolled first row leaves uncovered.
        const int height = row == rows - 1 ? offsetY : kSquareSize;
        const int y = row * kSquareSize - offsetY;
        int column = 0;
        while (column < columns) {
            if (gCounters[row][column] <= 0) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns && gCounters[row][column] > 0) --gCounters[row][column++];
            const Rect run{first * kSquareSize - offsetX, y, (column - first) * kSquareSize, height};
            // An empty run, such as the last row when the view sits exactly on a square boundary,
            // is neither copied nor added to the result.
            if (RectEmpty(run)) continue;
            if (picture && DrawTarget)
                blit(picture, DrawTarget, run.x + ViewX(), run.y + ViewY(), run.x, run.y, run.w, run.h);
            copied = RectUnion(copied, run);
        }
    }
    return copied;
}
