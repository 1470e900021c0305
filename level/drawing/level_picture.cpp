/*
 * Keeps one bitmap of the whole level, drawn square by square and handed to the level view.
 * Squares get the static picture (plain boards, no shadows) at their pixel position, and each
 * drawn square marks the dirty cell that shows it. MarkSquaresUnder sets redraw marks that
 * DrawMarkedLevelSquares later consumes. Drawing does nothing until CreateLevelPicture has made
 * the bitmap.
 */
#include "level/drawing/level_picture.h"

#include <algorithm>
#include <allegro.h>

#include "platform/display/dirty_cells.h"
#include "platform/display/display_state.h"
#include "platform/display/level_view.h"
#include "level/model/level.h"
#include "level/drawing/level_drawing_art.h"
#include "level/drawing/level_drawing_square.h"

namespace {

BITMAP* gPicture = nullptr;

// Rounds toward negative infinity, so a rectangle poking left of or above the level maps to square
// -1 and is clipped. FloorDiv(-1, 4) is -1, where -1 / 4 would give 0.
int FloorDiv(int value, int divisor) { return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor); }

struct SquareBlock {
    int x0, y0, x1, y1;
};

SquareBlock ClipToLevel(const Level& level, int x0, int y0, int x1, int y1)
{
    // The result can be an empty block (x0 > x1) when the range lies outside the level; the
    // drawing and marking loops then run zero times.
    return {std::max(x0, 0), std::max(y0, 0), std::min(x1, static_cast<int>(level.width) - 1),
            std::min(y1, static_cast<int>(level.height) - 1)};
}

template <typename Wanted>
void DrawSquaresIn(Level& level, const SquareBlock& block, Wanted wanted)
{
    if (!gPicture || !level.HasGrid()) return;
    // The art is fetched once for the whole block, not per square.
    const LevelDrawingArt art = DrawingArt();
    for (int y = block.y0; y <= block.y1; ++y)
        for (int x = block.x0; x <= block.x1; ++x) {
            if (!wanted(level.Square(x, y))) continue;
            // Each square is drawn at its place in the picture; the picture holds the full level,
            // not just the view.
            DrawSquareStatic(gPicture, art, level, x, y, x * kSquareSize, y * kSquareSize);
            MarkSquareCell(x, y);
        }
}

} // namespace

ResultCode CreateLevelPicture(const Level& level)
{
    DestroyLevelPicture();
    if (!level.HasGrid()) return ERR_GENERAL;
    // Always the internal picture's depth: the level picture is copied into it
    // and recoloured through the 8-bit colour-remap map.
    gPicture = create_bitmap_ex(InternalDepth, static_cast<int>(level.width) * kSquareSize,
                                static_cast<int>(level.height) * kSquareSize);
    if (!gPicture) return ERR_GENERAL;
    clear_bitmap(gPicture);
    SetLevelPicture(gPicture);
    return RESULT_OK;
}

void DestroyLevelPicture()
{
    if (!gPicture) return;
    // The view is only cleared if it still shows this bitmap, so a picture set there since is left
    // alone.
    if (LevelPicture() == gPicture) SetLevelPicture(nullptr);
    destroy_bitmap(gPicture);
    gPicture = nullptr;
}

void DrawLevelSquares(Level& level, int x0, int y0, int x1, int y1)
{
    DrawSquaresIn(level, ClipToLevel(level, x0, y0, x1, y1), [](const LevelSquare&) { return true; });
}

void DrawAllLevelSquares(Level& level)
{
    DrawLevelSquares(level, 0, 0, static_cast<int>(level.width) - 1, static_cast<int>(level.height) - 1);
}

void DrawMarkedLevelSquares(Level& level)
{
    DrawSquaresIn(level, ClipToLevel(level, 0, 0, static_cast<int>(level.width) - 1, static_cast<int>(level.height) - 1),
                  [](const LevelSquare& square) { return square.redraw != 0; });
}

void MarkSquareCell(int x, int y)
{
    if (!Presentation.dirtyCellsOn) return;
    // The grid follows the squares, so a square's cell is its place in the view.
    const int column = x - ViewSquareX();
    const int row = y - ViewSquareY();
    // Squares scrolled out of view, or beyond the dirty grid, mark nothing.
    if (column < 0 || row < 0 || column >= kDirtyColumns || row >= kDirtyRows) return;
    MarkCells(column, row, column, row);
}

void MarkSquaresUnder(Level& level, const Rect& area)
{
    if (RectEmpty(area) || !level.HasGrid()) return;
    const SquareBlock block =
        ClipToLevel(level, FloorDiv(area.x, kSquareSize), FloorDiv(area.y, kSquareSize),
                    FloorDiv(area.x + area.w - 1, kSquareSize), FloorDiv(area.y + area.h - 1, kSquareSize));
    for (int y = block.y0; y <= block.y1; ++y)
        for (int x = block.x0; x <= block.x1; ++x) level.Square(x, y).redraw = -1;
}
