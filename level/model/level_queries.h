// Questions about a level's squares that do not change it.
#pragma once

#include <cstdint>
#include <functional>

#include "level/model/level.h"

// Whether square (x, y) has an opening in direction d (false outside the grid).
bool HasOpeningTowards(const Level& level, int x, int y, Direction d);

// Layers holding tile with that type.
std::uint32_t CountTile(const Level& level, TileIndex tile, TileType type);
// Layers holding a tile first..last with that type.
std::uint32_t CountTilesInRange(const Level& level, TileIndex first, TileIndex last, TileType type);

// Visits (x, y, layer) of every layer holding tile, row by row, column by
// column, layer by layer, until the visitor returns false.
void ForEachTile(const Level& level, TileIndex tile, const std::function<bool(int x, int y, int layer)>& visit);
// Visits (x, y) of every square carrying obstacle code, row by row.
void ForEachObstacle(const Level& level, ObstacleCode code, const std::function<bool(int x, int y)>& visit);

// The other square holding a spacewarp of the same set as the one at (x, y),
// searched row by row. False when (x, y) holds none or it has no partner.
bool SpacewarpPartner(const Level& level, int x, int y, int* partnerX, int* partnerY);

// The overview map's colour of a square before recolouring: a palette index
// and the colour-scheme row to look it up in. False for an empty square.
bool OverviewColour(const LevelSquare& square, int* paletteIndex, ColourScheme* row);
