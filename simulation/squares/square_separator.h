// Separators: objects that come in by the input are sent to an output by
// what they are; objects that come back through an output always leave by
// the input. Two-output separators tell eggs from fowl (TileType 0, 1) or
// ducks from chickens (2, 3); five-output ones tell egg colours (0, 1) or
// superfowl and radioactive fowl (2, 3). Odd types swap the walls.
#pragma once

#include "level/tiles/directions.h"
#include "level/tiles/tile_index.h"
#include "simulation/objects/object_kind.h"
#include "simulation/squares/square_behaviour.h"

extern const SquareBehaviour kSeparatorSquare;

// Eighth turns from the heading an object is deflected by at a separator
// tile (positive clockwise): -2..2.
int separatorTurn(TileIndex tile, TileType type, ObjectKind kind);
// The heading after `turn` eighth turns clockwise (negative: anticlockwise).
Direction turnedHeading(Direction heading, int turn);
