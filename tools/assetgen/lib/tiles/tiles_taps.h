#pragma once

#include "tools/assetgen/lib/indexed_image.h"
#include "tools/assetgen/lib/sprites/sprites_source.h"

namespace assetgen {

// Tile 110: the chickens tap, fed from beyond the level's left edge, its
// opening on the right: a valve with a red wheel and a chicken's head.
IndexedImage drawChickensTap(const TextPictureSet& icons);
// Tile 111: the ducks' eggs tap, fed from beyond the top edge, its opening
// at the bottom: a valve with a blue wheel and a duck's egg.
IndexedImage drawDucksEggsTap(const TextPictureSet& icons);
// Pictures 171 and 172: the feed pipe in the square beyond the left edge of
// a chickens tap (horizontal) and beyond the top edge of a ducks' eggs tap
// (vertical); the game draws them only as shadows.
IndexedImage drawTapFeed(bool horizontal);

}  // namespace assetgen
