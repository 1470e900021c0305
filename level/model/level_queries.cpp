/*
 * Read-only scans over a level's grid for openings, tile counts, tile and obstacle visits,
 * spacewarp pairing and the overview map colour. The scans go row by row, then column, then layer,
 * so "first" means first in that order. The visitors stop as soon as the callback returns false.
 */
#include "level/model/level_queries.h"

#include "ground/settings/settings.h"
#include "level/tiles/tile_catalogue.h"

bool HasOpeningTowards(const Level& level, int x, int y, Direction d)
{
    const LevelSquare* square = level.SquareAt(x, y);
    // SquareAt gives null outside the grid, which answers false.
    return square && (SquareExits(*square) & DirectionBit(d));
}

std::uint32_t CountTilesInRange(const Level& level, TileIndex first, TileIndex last, TileType type)
{
    std::uint32_t count = 0;
    for (const LevelSquare& square : level.grid)
        for (const TileLayer& layer : square.layers)
            if (InRange(layer.tile, first, last) && layer.tile != kEmptyTile && layer.type == type) ++count;
    return count;
}

std::uint32_t CountTile(const Level& level, TileIndex tile, TileType type)
{
    return CountTilesInRange(level, tile, tile, type);
}

void ForEachTile(const Level& level, TileIndex tile, const std::function<bool(int, int, int)>& visit)
{
    // A level without a grid has nothing to visit.
    if (!level.HasGrid()) return;
    for (int y = 0; y < static_cast<int>(level.height); ++y)
        for (int x = 0; x < static_cast<int>(level.width); ++x)
            for (int layer = 0; layer < kLayerCount; ++layer)
                if (level.Square(x, y).layers[static_cast<std::size_t>(layer)].tile == tile && !visit(x, y, layer))
                    return;
}

void ForEachObstacle(const Level& level, ObstacleCode code, const std::function<bool(int, int)>& visit)
{
    if (!level.HasGrid()) return;
    for (int y = 0; y < static_cast<int>(level.height); ++y)
        for (int x = 0; x < static_cast<int>(level.width); ++x)
            if (level.Square(x, y).obstacle == code && !visit(x, y)) return;
}

namespace {

// The set of the spacewarp in a square, or -1.
std::int64_t SpacewarpSet(const LevelSquare& square)
{
    // Only a square's first spacewarp layer counts. Its type is the set, returned as int64 so that
    // -1 can mean none without clashing with any 32-bit type.
    for (const TileLayer& layer : square.layers)
        if (IsSpacewarp(layer.tile)) return layer.type;
    return -1;
}

} // namespace

bool SpacewarpPartner(const Level& level, int x, int y, int* partnerX, int* partnerY)
{
    const LevelSquare* here = level.SquareAt(x, y);
    if (!here) return false;
    const std::int64_t set = SpacewarpSet(*here);
    if (set < 0) return false;
    // Searches row by row and skips (x, y) itself. With three or more spacewarps of one set, the
    // first other one in that order wins.
    for (int row = 0; row < static_cast<int>(level.height); ++row)
        for (int col = 0; col < static_cast<int>(level.width); ++col)
            if ((col != x || row != y) && SpacewarpSet(level.Square(col, row)) == set) {
                *partnerX = col;
                *partnerY = row;
                return true;
            }
    return false;
}

bool OverviewColour(const LevelSquare& square, int* paletteIndex, ColourScheme* row)
{
    // The topmost non-empty layer alone decides the colour.
    const int top = TopmostLayer(square);
    if (top == kNoLayer) return false;
    const TileLayer& layer = square.layers[static_cast<std::size_t>(top)];
    const TileIndex t = layer.tile;
    const int pipe = settings::range_pipe_uncoloured;
    const int incubator = settings::range_incubator_colour_1;
    // The tests below run in order and the first match decides. A tile matching none of them keeps
    // the uncoloured-pipe base plus 6.
    int index = pipe + 6;
    if (IsInterchangeFamily(t) || IsDelay(t)) index = pipe + 4;
    else if (IsTap(t)) index = pipe + 1;
    else if (t == kDeadEnd) index = pipe + 3;
    else if (t == kExit) index = pipe + 2;
    else if (IsColouredNest(t)) index = incubator + 3;
    else if (IsUncolouredNest(t)) index = settings::range_nest_colour_neutral + 3;
    else if (IsIncubator(t)) index = incubator + 2;
    else if (IsSpacewarp(t)) index = settings::range_spacewarp1 + 4;
    else if (IsSeparator2(t)) index = settings::range_separator2_fowl_gate + 5;
    else if (IsSeparator5(t)) index = incubator + 5;
    else if (IsCounter(t)) index = incubator + 6;
    else if (t == kSplitter) index = settings::range_splitter_random + 4;
    *paletteIndex = index;
    *row = ColourSchemeOf(t, layer.type);
    return true;
}
