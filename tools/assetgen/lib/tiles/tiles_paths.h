#pragma once

#include "level/tiles/tile_catalogue.h"
#include "tools/assetgen/lib/tiles/tiles_painter.h"

namespace assetgen {

// The geometry the tile pictures are drawn along, taken from the tile
// catalogue so that what walks a path stays on the pipe drawn for it.

constexpr Point2 kSquareCentre{16, 16};

// The point on the square's border in direction d, in pixels.
Point2 edgePointOf(Direction d);
// Unit vector from the centre of the square towards the edge point of d.
Point2 outwardOf(Direction d);

// Positions of the tile's path for an object entering by `entry`, in pixels
// (the centre marker skipped, the end marker not included).
CentreLine pathPositions(const TileCatalogue& tiles, TileIndex tile, Direction entry);

// The line a pipe between two openings is drawn along: the path of the
// ordinary pipe that joins them, entered from `from`, with its exit point,
// eased at both ends so that it meets the edges square on (by well under a
// pixel) and carried on beyond the square, so that it joins the next
// square's pipe without a seam.
CentreLine pipeCentreLine(const TileCatalogue& tiles, Direction from, Direction to);

// Straight from beyond the edge point of d to the centre of the square: the
// line of a special tile's centre path.
CentreLine spokeLine(Direction d);
// Straight through the square between two openings, carried on beyond both.
CentreLine straightLine(Direction from, Direction to);

}  // namespace assetgen
