// One square of a level: four tile layers, the corner flags, an obstacle and
// the redraw mark, plus words the running game keeps per square.
#pragma once

#include <array>
#include <cstdint>

#include "level/tiles/directions.h"
#include "level/tiles/obstacle_code.h"
#include "level/tiles/tile_index.h"

constexpr int kLayerCount = 4;
constexpr int kNoLayer = 127;

struct TileLayer {
    TileIndex tile = kEmptyTile;
    TileType type = 0;
    std::uint32_t state = 0; // the game's; 0 whenever a layer is set
    bool operator==(const TileLayer&) const = default;
};

// Bit n (n a diagonal Direction 0..3): at corner n the pipe crossing this
// square's diagonal is drawn over it, so this square's diagonal lies below.
using CornerFlags = std::uint32_t;
constexpr CornerFlags kCornerBits = 0x0F;

struct LevelSquare {
    std::array<TileLayer, kLayerCount> layers{};
    CornerFlags corners = 0;
    ObstacleCode obstacle = kNoObstacle;
    std::int32_t redraw = -1; // -1: the level drawing must redraw it
    std::array<std::uint32_t, 12> runtime{}; // the game's; never stored
};

// Resets a square to empty, marked for redraw.
void ClearSquare(LevelSquare& square);
bool SquareHoldsTile(const LevelSquare& square, TileIndex tile);
// The topmost (highest numbered) non-empty layer, or kNoLayer.
int TopmostLayer(const LevelSquare& square);
int FirstEmptyLayer(const LevelSquare& square);
int FirstNonEmptyLayer(const LevelSquare& square);
// The union of the exit masks of the square's layers.
ExitMask SquareExits(const LevelSquare& square);
bool SquareIsEmpty(const LevelSquare& square);

// Whether tile may go into layer `layer` of the square, the other layers as
// they are (what `layer` holds now is ignored): ordinary pipes share a square
// with other ordinary pipes whose openings differ; anything else stands alone.
bool LayerRulesAllow(const LevelSquare& square, int layer, TileIndex tile);

// Whether obstacle code may sit on the square as it is: judged by the tile of
// its topmost non-empty layer; codes outside 1..37 never.
bool ObstacleAllowedOnSquare(const LevelSquare& square, ObstacleCode code);
