// The pictures the level drawing puts together. In the game they come from
// the tile datafiles and the global datafile; a tool hands over its own board
// sheet, and tests hand over small synthetic pictures.
#pragma once

#include <array>

#include "level/tiles/obstacle_code.h"
#include "level/tiles/tile_index.h"

struct BITMAP;

constexpr int kCornerPictureCount = 16;
constexpr TileIndex kChickensTapFeedTile = 171;
constexpr TileIndex kDucksEggsTapFeedTile = 172;
// Corner overlay m (0..15) is this object of the tile datafile plus m.
constexpr int kCornerObjectBase = 173;

struct LevelDrawingArt {
    std::array<BITMAP*, kTileCount> tiles{};                  // by TileIndex, 0..172
    std::array<BITMAP*, kCornerPictureCount> corners{};       // by CornerFlags value; 0 blank
    std::array<BITMAP*, kObstacleCount + 1> obstacles{};      // by ObstacleCode; 0 unused
    BITMAP* boardSheet = nullptr;                             // 64 x 512: 2 columns by 16 rows of pieces
    BITMAP* scratch = nullptr;                                // 32 x 32, for recoloured copies and shadows
};

// The pictures of the loaded tile datafiles (InitTiles) with the given board
// sheet; null wherever nothing is loaded.
LevelDrawingArt LoadedTileArt(BITMAP* boardSheet);

// The art in use: the installed one, else the loaded tiles with the global
// datafile's board sheet.
LevelDrawingArt DrawingArt();
// Makes art the one in use (nullptr: back to the loaded datafiles). The
// caller keeps it alive while installed.
void InstallDrawingArt(const LevelDrawingArt* art);
