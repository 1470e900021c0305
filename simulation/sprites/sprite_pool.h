// The pool of game objects: a fixed array made when the level starts. A new
// object takes the first free slot; a full pool makes creation fail quietly.
#pragma once

#include <cstdint>
#include <vector>

#include "level/tiles/directions.h"
#include "simulation/objects/game_object.h"

class GameState;
struct TileEntry;

struct SpritePool {
    std::vector<GameObject> slots;
    std::uint32_t count = 0;
    // No free slot lies below firstFree and no used one at or above end.
    std::size_t firstFree = 0;
    std::size_t end = 0;

    std::size_t capacity() const { return slots.size(); }
};

// Creates an object of kind in layer `layer` of square (squareX, squareY), on
// the tile's path for an object that entered from `entry`, with the first
// `steps` points of it already taken (0 at taps, 64 in the middle of a
// square). Returns nullptr when the pool is full or the path does not exist.
GameObject* createObject(GameState& game, ObjectKind kind, int squareX, int squareY, int layer, const TileEntry& tile,
                         Direction entry, std::uint32_t steps);

// Takes the object out of every object list and frees its slot. Callers
// update the status counters themselves. A free slot is left alone.
void removeObject(SpritePool& pool, GameObject& object);
