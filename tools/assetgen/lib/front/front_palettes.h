#pragma once

// The two palettes of cpfront.dat and the materials the front-end pictures
// are painted in. A picture is painted as material and tone; a palette's
// material table turns that into palette entries, so one drawing serves both
// palettes (the superfowl of the title screen appear on the finished picture).

#include <array>
#include <cstdint>
#include <vector>

#include "tools/assetgen/lib/palette.h"

namespace assetgen {

enum class Material : std::uint8_t {
    None = 0,  // transparent
    Outline,   // the one dark line colour
    Sky,
    Cloud,
    HillFar,
    Trees,
    Grass,
    Soil,
    Wood,      // the boards
    Pole,
    Gold,
    Red,
    Green,
    Blue,
    Purple,
    Orange,
    Teal,
    Neutral,   // black to white: feathers, eggs, metal
    Chestnut,
    Pink,
    Straw,
    Ink,       // palette 3 only: the credits' cycling ink (entry 15)
    Night,     // palette 3 only: black to the darkest blue
    Count
};

constexpr int kMaterialCount = static_cast<int>(Material::Count);

// For each material its entries from dark to light (empty: not available).
using MaterialRamps = std::array<std::vector<std::uint8_t>, kMaterialCount>;

// Entries of the first front-end palette that the game's settings name.
namespace front_entries {
constexpr int kExitCircle = 45;  // colourexitstatefrontexitcircle
}  // namespace front_entries

// Second palette: sixteen blocks of sixteen shades, dark to light; the
// credits' ink runs through all of them and each raster bar is one block.
constexpr int kCreditsInk = 15;
constexpr int kBlockShades = 16;
constexpr int creditsEntry(int block, int shade) { return block * kBlockShades + shade; }

Palette frontPalette();    // palette identifier 2: title screen
Palette creditsPalette();  // palette identifier 3: credits and group finished

const MaterialRamps& frontRamps();
const MaterialRamps& creditsRamps();

}  // namespace assetgen
