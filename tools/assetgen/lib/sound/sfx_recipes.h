#pragma once

// How each of the 41 sound effects is made.

#include <cstdint>
#include <vector>

#include "tools/assetgen/lib/sound/sound_synth.h"

namespace assetgen::synth {

struct SfxRecipe {
    const char* name;
    std::uint64_t seed;
    Signal (*make)(Rng&);
};

// In object order of cpsfx.dat.
const std::vector<SfxRecipe>& sfxRecipes();

}  // namespace assetgen::synth
