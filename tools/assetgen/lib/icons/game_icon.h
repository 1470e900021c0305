#pragma once

#include <filesystem>
#include <vector>

#include "tools/assetgen/lib/indexed_image.h"
#include "tools/assetgen/lib/sprites/sprites_source.h"

namespace assetgen {

// The game's icon: a chicken of the sprite art, standing, on a transparent
// square of kIconBaseSize pixels. Larger icons are the same picture with every
// pixel blown up to a block, so that all sizes show the same chicken.
constexpr int kIconBaseSize = 16;
const std::vector<int>& gameIconSizes();  // 16, 32, 48, 64, 128, 256

// Index 0 is transparent. Throws unless size is a multiple of the base size.
IndexedImage drawGameIcon(const TextPictureSet& art, int size);

// Writes one PNG per size into the icon theme's layout below outputDir:
// NxN/apps/coopla.png, in the standard palette (assets/palette.txt).
void writeGameIcons(const std::filesystem::path& assetsDir, const std::filesystem::path& outputDir);

}  // namespace assetgen
