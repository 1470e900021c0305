#pragma once

#include <vector>

#include "tools/assetgen/lib/indexed_image.h"
#include "level/tiles/tile_catalogue.h"
#include "tools/assetgen/lib/sprites/sprites_source.h"

namespace assetgen {

// Every picture of cptiles.dat in object order (see tiles_layout.h), drawn
// along the catalogue's paths and from the small text pictures in `icons`
// (assets/tiles/*.txt).
std::vector<IndexedImage> drawTilePictures(const TileCatalogue& tiles, const TextPictureSet& icons);

// The 48 incubator face frames of cptanim.dat in object order.
std::vector<IndexedImage> drawFacePictures();

}  // namespace assetgen
