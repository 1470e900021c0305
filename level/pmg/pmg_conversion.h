// Old PMG files (versions 0 to 6) number tiles and obstacles differently;
// these turn their values into today's numbering.
#pragma once

#include <cstdint>

#include "level/tiles/obstacle_code.h"
#include "level/tiles/tile_index.h"

constexpr std::uint16_t kPmgVersion = 7;

// Converts one layer's tile and type read from a file of `version`.
void ConvertOldTile(std::uint16_t version, std::uint32_t* tile, std::uint32_t* type);
// Converts an obstacle read from a file of `version`; topTile is the
// (converted) tile of the square's topmost non-empty layer, or 0.
ObstacleCode ConvertOldObstacle(std::uint16_t version, std::uint32_t obstacle, TileIndex topTile);
