#pragma once

#include <allegro.h>

#include "tools/assetgen/lib/sprites/sprites_draw.h"

namespace assetgen {

// The recolouring proposed for the radioactive fowl (docs/sprites.md): the
// feather colours (greys, cream, brown, the duck's green) become the lime
// ramp 120-127 shade for shade; outline, eyes, comb, beak, legs and cape
// keep their colours. Every other pair of frames glows one shade lighter.
ColourMap radioactiveColourMap(int frame);

void recolourRadioactive(BITMAP* bmp, int frame);

}  // namespace assetgen
