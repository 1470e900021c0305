/*
 * Chooses the pictures the level drawing uses. An installed LevelDrawingArt, held only by pointer,
 * takes precedence. Otherwise DrawingArt assembles a fresh one on each call from the loaded tile
 * pictures and the global datafile's board sheet.
 */
#include "level/drawing/level_drawing_art.h"

#include <allegro.h>

#include "platform/loop/setup_general.h"
#include "level/tiles/tile_catalogue.h"
#include "level/tiles/tile_pictures.h"

namespace {

const LevelDrawingArt* gInstalled = nullptr;

BITMAP* BoardSheetOfGlobalDatafile()
{
    DATAFILE* global = GlobalDatafile();
    if (!global) return nullptr;
    // Each entry up to GlobalBoardSheet is checked for DAT_END. A datafile that ends sooner gives
    // null instead of being read past its end.
    for (int i = 0; i <= GlobalBoardSheet; ++i)
        if (global[i].type == DAT_END) return nullptr;
    return global[GlobalBoardSheet].type == DAT_BITMAP ? static_cast<BITMAP*>(global[GlobalBoardSheet].dat) : nullptr;
}

} // namespace

LevelDrawingArt LoadedTileArt(BITMAP* boardSheet)
{
    LevelDrawingArt art;
    const TileCatalogue& tiles = Tiles();
    for (TileIndex t = 0; t < kTileCount; ++t) art.tiles[static_cast<std::size_t>(t)] = tiles.Entry(t).picture;
    for (int m = 0; m < kCornerPictureCount; ++m)
        art.corners[static_cast<std::size_t>(m)] = TileDatafilePicture(kCornerObjectBase + m);
    // Obstacle slot 0 is never filled and stays null.
    for (ObstacleCode o = 1; o <= kLastObstacle; ++o) art.obstacles[o] = ObstaclePicture(o);
    art.boardSheet = boardSheet;
    art.scratch = TileScratchBitmap();
    return art;
}

// Returns a copy, so changes made to the installed art after this call do not reach the returned
// value.
LevelDrawingArt DrawingArt() { return gInstalled ? *gInstalled : LoadedTileArt(BoardSheetOfGlobalDatafile()); }

void InstallDrawingArt(const LevelDrawingArt* art) { gInstalled = art; }
