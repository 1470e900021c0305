#pragma once

#include <filesystem>
#include <string>

#include "tools/assetgen/lib/indexed_image.h"
#include "tools/assetgen/lib/palette.h"

namespace assetgen {

// IndexZero: palette entry 0 (the sprites' mask colour) is see-through.
enum class PngTransparency { None, IndexZero };

// The bytes of a palette PNG (no time stamp or other varying chunks, so the
// same picture always gives the same file); false when it cannot be made.
bool encodeIndexedPng(const IndexedImage& image, const Palette& palette, PngTransparency transparency,
                      std::string* bytes);

// Writes that PNG safely (see output_file.h). Throws on failure.
void writeIndexedPng(const std::filesystem::path& path, const IndexedImage& image, const Palette& palette,
                     PngTransparency transparency = PngTransparency::None);

}  // namespace assetgen
