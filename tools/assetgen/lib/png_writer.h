#pragma once

#include <filesystem>

#include "tools/assetgen/lib/indexed_image.h"
#include "tools/assetgen/lib/palette.h"

namespace assetgen {

// IndexZero: palette entry 0 (the sprites' mask colour) is see-through.
enum class PngTransparency { None, IndexZero };

// Writes a palette PNG (no time stamp or other varying chunks, so the same
// picture always gives the same file). Throws on failure.
void writeIndexedPng(const std::filesystem::path& path, const IndexedImage& image, const Palette& palette,
                     PngTransparency transparency = PngTransparency::None);

}  // namespace assetgen
