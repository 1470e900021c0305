#pragma once

#include <filesystem>

#include "tools/assetgen/lib/indexed_image.h"
#include "tools/assetgen/lib/palette.h"

namespace assetgen {

// Writes a palette PNG (no time stamp or other varying chunks, so the same
// picture always gives the same file). Throws on failure.
void writeIndexedPng(const std::filesystem::path& path, const IndexedImage& image, const Palette& palette);

}  // namespace assetgen
