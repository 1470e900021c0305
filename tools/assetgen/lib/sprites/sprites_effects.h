#pragma once

#include "tools/assetgen/lib/indexed_image.h"
#include "tools/assetgen/lib/sprites/sprites_source.h"

namespace assetgen {

// The effect pictures of cpsprite.dat (sizes and frame counts as in
// sprites_layout.h). `species` is 0 for the chicken side, 1 for the duck side;
// egg kinds as in sprites_eggs.h; directions 0..7 in the game's order.
IndexedImage drawFightCloud();
IndexedImage drawDestroyed(const TextPictureSet& art);
IndexedImage drawBomb();
IndexedImage drawKnockedFlying(const TextPictureSet& art, int species);
IndexedImage drawFeathersPunched(int species);
IndexedImage drawFeatherBurst(int species, int direction);
IndexedImage drawShellBurst(int eggKind, int direction);
// Group 0 chicken, 1 duck, 2..6 the egg kinds 0..4.
IndexedImage drawBlownUp(const TextPictureSet& art, int group);

}  // namespace assetgen
