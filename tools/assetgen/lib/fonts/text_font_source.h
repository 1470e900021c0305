#pragma once

#include <filesystem>
#include <istream>
#include <string>

#include "tools/assetgen/lib/fonts/mono_font.h"

namespace assetgen {

// Reads a font drawn in text (see assets/fonts/numbers.txt for the syntax)
// and returns one range covering `first`..`last`; every character in it must
// be drawn.
MonoFont parseTextFont(std::istream& in, const std::string& sourceName, std::uint32_t first, std::uint32_t last);
MonoFont loadTextFont(const std::filesystem::path& path, std::uint32_t first, std::uint32_t last);

}  // namespace assetgen
