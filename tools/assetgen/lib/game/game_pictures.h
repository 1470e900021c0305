#pragma once

#include <filesystem>
#include <vector>

#include "tools/assetgen/lib/indexed_image.h"

namespace assetgen {

// Every picture of cpgame.dat in the order of gameLayout(): the panel, the
// sixteen counter icons, the panel's speed plate and the nine control
// strips. The creatures and eggs come from the sprite pictures (assets/
// sprites), the small pieces from assets/game/panel.txt.
std::vector<IndexedImage> drawGamePictures(const std::filesystem::path& assetsDir);

}  // namespace assetgen
