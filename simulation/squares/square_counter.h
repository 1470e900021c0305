// Counters count what enters them, in five counts C1..C5 by TileType:
// 0 chicken species / duck species, 1 fowl / eggs, 2 fowl only (ordinary,
// superfowl, radioactive, and radioactive superfowl in C2, C3 and C4),
// 3 eggs only (green, red, blue, yellow, duck's egg).
#pragma once

#include "level/tiles/tile_index.h"
#include "simulation/objects/object_kind.h"
#include "simulation/squares/square_behaviour.h"

struct RunningSquare;

extern const SquareBehaviour kCounterSquare;

// Adds one object of `kind` to a counter square of TileType `type`.
void countObject(RunningSquare& square, TileType type, ObjectKind kind);
