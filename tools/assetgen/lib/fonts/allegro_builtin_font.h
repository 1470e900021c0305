#pragma once

#include <cstdint>

#include "tools/assetgen/lib/fonts/mono_font.h"

namespace assetgen {

// Copies characters `first`..`last` of Allegro's own 8x8 font (the library's
// default font). Allegro must be installed.
MonoFont copyAllegroBuiltinFont(std::uint32_t first, std::uint32_t last);

}  // namespace assetgen
