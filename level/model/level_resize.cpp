/*
 * Grows and crops a level by copying it into a fresh grid of the new size at an offset, then
 * removing pieces that the new edges make wrong. The work is done in a separate Level that is
 * moved into place only on success, so a failure leaves the original unchanged. CopyLevelIntoGrid
 * does the copying for both AddBorders and CropLevel.
 */
#include "level/model/level_resize.h"

#include "level/model/level_corners.h"
#include "level/model/level_editing.h"
#include "level/tiles/tile_catalogue.h"

ResultCode CopyLevelIntoGrid(const Level& level, std::uint32_t newWidth, std::uint32_t newHeight, int offsetX,
                             int offsetY, Level* copy)
{
    if (!copy || !level.HasGrid()) return ERR_SANITY;
    Level made;
    try {
        // The whole level, texts included, is copied and its grid dropped, so CreateGrid builds an
        // empty grid of the new size.
        made = level;
        made.grid.clear();
    } catch (const std::bad_alloc&) {
        return ERR_NO_MEMORY;
    }
    const ResultCode code = CreateGrid(made, newWidth, newHeight);
    if (code < 0) return code;
    for (int y = 0; y < static_cast<int>(level.height); ++y)
        for (int x = 0; x < static_cast<int>(level.width); ++x)
            if (LevelSquare* target = made.SquareAt(x + offsetX, y + offsetY)) {
                *target = level.Square(x, y);
                target->redraw = -1;
            }
    *copy = std::move(made);
    return RESULT_OK;
}

namespace {

// Scans the inclusive rectangle (x0, y0)..(x1, y1) and empties each layer holding tile through
// RemoveLayer, so the editing rules follow each removal.
void RemoveTileAlong(Level& level, TileIndex tile, int x0, int y0, int x1, int y1)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            for (int layer = 0; layer < kLayerCount; ++layer)
                if (level.Square(x, y).layers[static_cast<std::size_t>(layer)].tile == tile)
                    RemoveLayer(level, x, y, layer);
}

} // namespace

ResultCode AddBorders(Level& level, int left, int right, int top, int bottom)
{
    if (!level.HasGrid() || left < 0 || right < 0 || top < 0 || bottom < 0) return ERR_SANITY;
    // The sums are done in 64 bits so large border counts cannot overflow before the kMaxLevelSide
    // check.
    const std::int64_t width = static_cast<std::int64_t>(level.width) + left + right;
    const std::int64_t height = static_cast<std::int64_t>(level.height) + top + bottom;
    if (width > kMaxLevelSide || height > kMaxLevelSide) return ERR_SANITY;
    Level grown;
    const ResultCode code = CopyLevelIntoGrid(level, static_cast<std::uint32_t>(width),
                                              static_cast<std::uint32_t>(height), left, top, &grown);
    if (code < 0) return code;
    // The old grid now spans columns left..oldRight and rows top..oldBottom. For example, a 10x8
    // level with left 2 and top 1 sits at columns 2..11, rows 1..8.
    const int oldRight = left + static_cast<int>(level.width) - 1;
    const int oldBottom = top + static_cast<int>(level.height) - 1;
    // A border moves a side's edge pieces inside the level. So chickens taps go from the old left
    // column, exits from the old right column and ducks-eggs taps from the old top row. A bottom
    // border removes nothing.
    if (left > 0) RemoveTileAlong(grown, kChickensTap, left, top, left, oldBottom);
    if (right > 0) RemoveTileAlong(grown, kExit, oldRight, top, oldRight, oldBottom);
    if (top > 0) RemoveTileAlong(grown, kDucksEggsTap, left, top, oldRight, top);
    level = std::move(grown);
    return RESULT_OK;
}

ResultCode CropLevel(Level& level, int x, int y, int width, int height)
{
    // The rectangle must be non-empty and lie wholly inside the grid. Its ends are summed in 64
    // bits.
    if (!level.HasGrid() || width <= 0 || height <= 0 || x < 0 || y < 0 ||
        static_cast<std::int64_t>(x) + width > level.width || static_cast<std::int64_t>(y) + height > level.height)
        return ERR_SANITY;
    Level cropped;
    const ResultCode code = CopyLevelIntoGrid(level, static_cast<std::uint32_t>(width),
                                              static_cast<std::uint32_t>(height), -x, -y, &cropped);
    if (code < 0) return code;
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col) {
            // Only squares on the new border can face off the level; interior squares are skipped.
            if (row != 0 && row != height - 1 && col != 0 && col != width - 1) continue;
            // Collects the sides of this square that lie on the level's edge; a corner square gets
            // two. Any layer whose tile has an exit on one of those sides is removed.
            ExitMask offLevel = 0;
            if (row == 0) offLevel |= kTopSideMask;
            if (row == height - 1) offLevel |= kBottomSideMask;
            if (col == 0) offLevel |= kLeftSideMask;
            if (col == width - 1) offLevel |= kRightSideMask;
            for (int layer = 0; layer < kLayerCount; ++layer) {
                const TileIndex tile = cropped.Square(col, row).layers[static_cast<std::size_t>(layer)].tile;
                if (Tiles().Exits(tile) & offLevel) RemoveLayer(cropped, col, row, layer);
            }
        }
    ClearOutsideCornerBits(cropped);
    level = std::move(cropped);
    return RESULT_OK;
}
