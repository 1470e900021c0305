#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "tools/assetgen/lib/datafile_object.h"
#include "level/tiles/tile_catalogue.h"
#include "level/tiles/tile_exit_source.h"

namespace assetgen {

// Where the tile sources live under assets/.
std::filesystem::path tileExitDataPath(const std::filesystem::path& assetsDir);
std::filesystem::path tilePictureSourcesDir(const std::filesystem::path& assetsDir);

// The exit data as the game reads it, and the catalogue the game builds from
// it (with the curve settings at their defaults). Throws on malformed data.
std::vector<TileExitRecord> readTileExitData(const std::filesystem::path& assetsDir);
std::unique_ptr<TileCatalogue> buildCatalogue(const std::vector<TileExitRecord>& records);

// cptiles.dat: 220 bitmaps; objects 0..158 carry EXIT, EXT0..EXT7, FLHC,
// FLVC and ROTC in that order after NAME (the loader copies EXTn texts by
// position, so the order is part of the format).
std::vector<DatafileObject> buildTileDatafile(const std::filesystem::path& assetsDir);

// cptanim.dat: the 48 incubator face frames (drawn in code alone).
std::vector<DatafileObject> buildTileAnimationDatafile();

}  // namespace assetgen
