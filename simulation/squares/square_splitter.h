// The splitter: every object leaves in the direction of the square's arrow,
// which then turns one step clockwise (TileType 1), anticlockwise (2) or to a
// random direction (0).
#pragma once

#include "simulation/squares/square_behaviour.h"

extern const SquareBehaviour kSplitterSquare;
