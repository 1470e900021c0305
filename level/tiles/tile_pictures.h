// Pictures that come with the tile catalogue from datfiles/cptiles.dat and
// datfiles/cptanim.dat. All null while no datafile is loaded.
#pragma once

#include "level/tiles/obstacle_code.h"

struct BITMAP;

// Object n of the tile datafile (corner overlays are 174..188), or null.
BITMAP* TileDatafilePicture(int object);
// The picture of an obstacle 1..37, or null.
BITMAP* ObstaclePicture(ObstacleCode code);
// Incubator animation frame k = 24 * first + 12 * second + frame (0..47).
BITMAP* TileAnimationFrame(int k);
// A 32 by 32 bitmap for composing recoloured copies and shadows.
BITMAP* TileScratchBitmap();
