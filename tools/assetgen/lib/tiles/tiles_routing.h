#pragma once

#include "tools/assetgen/lib/indexed_image.h"
#include "level/tiles/tile_catalogue.h"

namespace assetgen {

// Spacewarps 128..135: a pipe from the opening into a swirling portal in the
// spacewarp block (the set's colour after recolouring).
IndexedImage drawSpacewarp(const TileCatalogue& tiles, TileIndex tile);

// Separators 136..151: the input and output pipes meet in a chamber; each
// output has a coloured wall across it. Two outputs: the fowl wall on the
// output 45 degrees anticlockwise of straight on, the egg wall on the
// clockwise one. Five outputs: green 90 and red 45 degrees anticlockwise,
// grey straight on, blue 45 and yellow 90 degrees clockwise. The walls are
// drawn in the blocks the separator rows recolour.
IndexedImage drawSeparator(const TileCatalogue& tiles, TileIndex tile);

// Counters 152..155: a box with a dark screen for the counts, framed in the
// key-colour block (the counter type's colour), with the pipe ends of its
// orientation.
IndexedImage drawCounter(const TileCatalogue& tiles, TileIndex tile);

}  // namespace assetgen
