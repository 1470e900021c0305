#pragma once

#include <cstdint>
#include <filesystem>

#include "tools/assetgen/lib/fonts/mono_font.h"

namespace assetgen {

// Rasterises an outline font with FreeType's monochrome hinting into one
// range of 1-bit glyphs. Every glyph is as tall as the font's ascender plus
// descender, with the baseline at the ascender, and as wide as its advance.
MonoFont rasteriseOutlineFont(const std::filesystem::path& fontFile, int pixelSize, std::uint32_t first,
                              std::uint32_t last);

}  // namespace assetgen
