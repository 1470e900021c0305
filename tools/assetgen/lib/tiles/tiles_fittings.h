#pragma once

#include <vector>

#include "tools/assetgen/lib/indexed_image.h"
#include "level/tiles/tile_catalogue.h"
#include "tools/assetgen/lib/tiles/tiles_painter.h"

namespace assetgen {

// Pieces several special tiles are built from.

// The openings of a tile, in Direction order.
std::vector<Direction> openingsOf(const TileCatalogue& tiles, TileIndex tile);

// A straight pipe through the square between a pass-through tile's two
// openings (nests, incubators, delays, counters).
void drawPassThrough(IndexedImage& image, const TileCatalogue& tiles, TileIndex tile, int ramp = 88);

// Pipes from each opening to the centre of the square, merged.
void drawSpokes(IndexedImage& image, const std::vector<Direction>& openings, int ramp = 88);

// A box filling the square (incubators, counters): a bevelled face in
// shade `face` of `ramp`, outlined in its darkest shade.
void drawBox(IndexedImage& image, int ramp, int face);

// Short pipe ends where a boxed tile's openings are, so that the box shows
// which way it lies.
void drawPorts(IndexedImage& image, const std::vector<Direction>& openings);

// A point `distance` pixels from the centre towards the edge point of d.
Point2 towards(Direction d, double distance);

}  // namespace assetgen
