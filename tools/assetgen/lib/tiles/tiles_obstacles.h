#pragma once

#include "tools/assetgen/lib/indexed_image.h"
#include "level/tiles/directions.h"
#include "tools/assetgen/lib/sprites/sprites_source.h"

namespace assetgen {

// Objects 189..196: 16 by 16 one-way arrows pointing in Direction 0..7,
// yellow with a black edge so that they show on every pipe colour.
IndexedImage drawArrow(Direction d);
// Objects 197..204: 8 by 8 splitter arrows in the splitter-arrow block
// (row 30 lights them), pointing in Direction 0..7.
IndexedImage drawSplitterArrow(Direction d);
// Objects 205..211 from their text pictures (bomb, radioactive feed,
// superfowl, extra time, speed, key, lay-egg colour); the key and the egg
// are in the key-colour block, which the loader recolours for the four
// colours.
IndexedImage drawPickup(int object, const TextPictureSet& icons);
// Objects 212..219: a 12 by 12 duck facing Direction 0..7.
IndexedImage drawDuck(Direction d, const TextPictureSet& icons);

}  // namespace assetgen
