// Objects never steer: each follows the path of the tile layer it is in, a
// fixed number of points per tick, and at the end of a path crosses into the
// next square, where the layer opening towards it gives the next path.
#pragma once

#include <cstdint>

#include "level/tiles/directions.h"

class GameState;
struct GameObject;
struct TileEntry;

// Path points an object takes per tick: eggs 4, superfowl 3, other fowl 2,
// a frozen object none.
int pointsPerTick(const GameObject& object);

// One tick of a Moving object.
void moveObject(GameState& game, GameObject& object);

// Puts the object on the tile's path for an object entering from `entry`,
// at the path's centre marker (its pathStep is left as it is). Splitters,
// separators, spacewarps and delays send objects on this way.
void placeOnPath(GameObject& object, Direction entry, const TileEntry& tile);
