#pragma once

#include "tools/assetgen/lib/indexed_image.h"
#include "level/tiles/tile_catalogue.h"

namespace assetgen {

// Tile 156: pipes from all eight openings into a turntable in the splitter
// block (its rule's colour after recolouring), with a dark middle where
// the game draws the splitter's arrow.
IndexedImage drawSplitter(const TileCatalogue& tiles);
// Picture 168, drawn over the arrow: the turntable's bezel.
IndexedImage drawSplitterOverlay();

// Tile 157: pipes from all eight openings into a dark pit.
IndexedImage drawDeadEnd(const TileCatalogue& tiles);
// Picture 169, drawn over what falls in: the pit's teeth.
IndexedImage drawDeadEndOverlay();

// Tile 158: the pipe from the left into a doorway framed in a chequered
// ring of the key-colour block (the colour of the keys that unlock it).
IndexedImage drawExit(const TileCatalogue& tiles);
// Picture 170: the padlock over a locked exit, in the key-colour block.
IndexedImage drawLock();

}  // namespace assetgen
