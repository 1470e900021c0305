#pragma once

#include <filesystem>
#include <istream>
#include <string>

#include "tools/assetgen/lib/palette.h"

namespace assetgen {

// Reads the palette description (see assets/palette.txt for the syntax).
// Every entry must be given exactly once; errors name the source and line.
Palette parsePaletteSource(std::istream& in, const std::string& sourceName);
Palette loadPaletteSource(const std::filesystem::path& path);

}  // namespace assetgen
