#pragma once

#include "tools/assetgen/lib/indexed_image.h"
#include "level/tiles/tile_catalogue.h"

namespace assetgen {

// Ordinary pipe j (1..28) along its path, in the uncoloured pipe block.
IndexedImage drawOrdinaryPipe(const TileCatalogue& tiles, TileIndex j);
// Tile 29: a loose length of pipe, capped at both ends.
IndexedImage drawReservedPipe();
// Object 173 + m: for each set corner bit of m, the diagonal pipe that
// crosses the square's corner there (the neighbours' pair), drawn over it.
IndexedImage drawCornerOverlay(int cornerFlags);

}  // namespace assetgen
