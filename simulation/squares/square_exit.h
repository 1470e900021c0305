// Exits: chickens that reach an exit's centre leave the level and count
// towards the target. Exits of a key colour stay locked while that colour's
// lock count is above 0 (movement turns chickens back there).
#pragma once

#include <cstdint>

#include "simulation/squares/square_behaviour.h"

class GameState;

extern const SquareBehaviour kExitSquare;

// Chickens that still have to reach an exit; the level is won at 0.
std::uint32_t chickensStillNeeded(const GameState& game);
