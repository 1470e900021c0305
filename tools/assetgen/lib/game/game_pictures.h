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

// The panel as the game shows it before a level's numbers are in: the
// background with the speed plate, the icons and the controls in their
// places (normal look), for docs/game-panel.png.
IndexedImage composePanel(const std::vector<IndexedImage>& pictures);

}  // namespace assetgen
