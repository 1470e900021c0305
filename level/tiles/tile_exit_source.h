// Reader of the tile exit data source (assets/tiles/tile_exits.txt): one line
// per placeable tile with its EXIT, EXT0..EXT7, FLHC, FLVC and ROTC texts and
// a comment naming it. Used by the headless catalogue and the asset generator.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ground/errors/result.h"
#include "level/tiles/tile_index.h"
#include "level/tiles/tile_properties.h"

struct TileExitRecord {
    TileIndex index = 0;
    TileProperties properties;
    std::string name;
};

// Every TileIndex 0..158 must appear once, in order. On failure (ERR_SANITY)
// problem tells the line and what is wrong with it.
ResultCode ParseTileExitSource(std::string_view text, std::vector<TileExitRecord>* records, std::string* problem);
// The same from a file (file errors map through the file layer).
ResultCode ReadTileExitSource(const std::string& path, std::vector<TileExitRecord>* records, std::string* problem);
// Just the properties, in TileIndex order, for TileCatalogue::Build.
std::vector<TileProperties> PropertiesOf(const std::vector<TileExitRecord>& records);
