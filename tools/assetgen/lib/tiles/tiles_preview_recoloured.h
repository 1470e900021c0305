#pragma once

#include <filesystem>

#include "tools/assetgen/lib/tiles/tiles_preview_support.h"

namespace assetgen::tilepreview {

// tiles-recoloured.png: every kind of tile in each of its colour schemes,
// with the game screen's additions, then the test levels.
void writeRecolouredSheet(const PreviewKit& kit, DATAFILE* tiles, DATAFILE* faces, const std::filesystem::path& path);

}  // namespace assetgen::tilepreview
