/*
 * Builds the construction set's overview map: a frame coloured by completeness around one pixel
 * per square, starting from the level's start view. Each pixel takes the square's overview colour,
 * passed through a row of the colour-remap map when one is loaded.
 */
#include "level/drawing/level_overview.h"

#include <algorithm>
#include <allegro.h>

#include "platform/display/level_view.h"
#include "ground/settings/settings.h"
#include "level/model/level_completeness.h"
#include "level/model/level_queries.h"

int OverviewSquareColour(const LevelSquare& square, int emptyColour)
{
    int index = 0;
    ColourScheme row = 0;
    if (!OverviewColour(square, &index, &row)) return emptyColour;
    // Without a remap map, or with a row outside the palette, the plain index is used. The index
    // is masked to a byte for the lookup.
    if (!color_map || row < 0 || row >= PAL_SIZE) return index;
    return color_map->data[row][index & 0xFF];
}

int OverviewFrameColour(bool complete)
{
    return (complete ? settings::range_incubator_colour_1 : settings::range_incubator_colour_2) + 3;
}

int OverviewFirstSquare(std::int32_t startViewPixels, std::uint32_t levelSide, int cells)
{
    // Adding half a square before dividing rounds to the nearest square. 64-bit sums keep large
    // start views from overflowing.
    const long long rounded = (static_cast<long long>(startViewPixels) + kSquareSize / 2) / kSquareSize;
    // A level 10 squares wide shown in 6 cells gives last 4, so a start view that rounds to 7
    // becomes 4. A level narrower than the map gives 0, and the spare cells are drawn empty.
    const long long last = std::max(0LL, static_cast<long long>(levelSide) - cells);
    return static_cast<int>(std::clamp(rounded, 0LL, last));
}

void DrawOverviewMap(BITMAP* target, const Level& level, int x, int y, int w, int h, int emptyColour)
{
    if (w < 2 || h < 2) return;
    rect(target, x, y, x + w - 1, y + h - 1, OverviewFrameColour(LevelIsComplete(level)));
    const int cellsX = w - 2;
    const int cellsY = h - 2;
    const int firstX = OverviewFirstSquare(level.startViewX, level.width, cellsX);
    const int firstY = OverviewFirstSquare(level.startViewY, level.height, cellsY);
    for (int j = 0; j < cellsY; ++j)
        for (int i = 0; i < cellsX; ++i) {
            const LevelSquare* square = level.SquareAt(firstX + i, firstY + j);
            putpixel(target, x + 1 + i, y + 1 + j, square ? OverviewSquareColour(*square, emptyColour) : emptyColour);
        }
}
