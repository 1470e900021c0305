#pragma once

#include "tools/assetgen/lib/indexed_image.h"
#include "level/tiles/tile_catalogue.h"

namespace assetgen {

// Interchange tile 30..77: the pipes of both routes of its stem, the route
// the tile's state takes open and the other shut off by a flap and shaded
// darker, all in the uncoloured pipe block so that the interchange kinds and
// their lit colours recolour it.
IndexedImage drawInterchange(const TileCatalogue& tiles, TileIndex tile);

// NOCI tile 78..109 as the loader composes it: the control pipe under the
// interchange part (both uncoloured here; the loader redraws the control
// pipe in its own colours).
IndexedImage drawNociInterchange(const TileCatalogue& tiles, TileIndex tile);

}  // namespace assetgen
