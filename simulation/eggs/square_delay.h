// Delays: a delay square catches a passing egg in its holder and keeps it
// until the player clicks the square (or releases every delayed egg); the
// egg glides into the holder and back out onto the pipe.
#pragma once

#include "level/tiles/tile_index.h"
#include "simulation/sprites/animation_sets.h"
#include "simulation/squares/square_behaviour.h"

class GameState;
struct GameObject;

extern const SquareBehaviour kDelaySquare;

// The per-tick work of a Delayed egg: gliding in, held, gliding out.
void RunDelayedTick(GameState& game, GameObject& object);

// Lets the held egg of the square go (the click on a delay square).
void ReleaseDelayedEgg(GameState& game, RunningSquare& square);
// Lets every held egg go; true when there was one.
bool ReleaseAllDelayedEggs(GameState& game);

// Where a caught egg rests, from the middle of the pipe, for delay tile t.
struct HolderOffset {
    Fixed x = 0;
    Fixed y = 0;
};
HolderOffset HolderOffsetOf(TileIndex t);
