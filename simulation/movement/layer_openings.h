// Which layer of a square an object coming in over an edge travels in.
#pragma once

#include "level/model/level_square.h"

class TileCatalogue;

// The first of layers 0..3 whose tile opens on `side`, else kNoLayer.
int FirstLayerOpening(const TileCatalogue& tiles, const LevelSquare& square, Direction side);
