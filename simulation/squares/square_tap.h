// Taps: the chickens tap lets the level's chickens into the pipes one at a
// time, the ducks' eggs tap keeps sending ducks' eggs while the pool has room.
#pragma once

#include <cstdint>

#include "simulation/squares/square_behaviour.h"

class GameState;

extern const SquareBehaviour kChickensTapSquare;
extern const SquareBehaviour kDucksEggsTapSquare;

// At most one chicken per chickens tap, taps in grid order, while chickens
// are left to release. A chicken the full pool cannot take stays in the tap.
void releaseChickens(GameState& game);
// One duck's egg per ducks' eggs tap while the objects in circulation stay
// below fifteen sixteenths of the pool.
void releaseDuckEggs(GameState& game);
// The taps' part of a simulation tick: ducks' eggs every `DuckConstipation`
// ticks (when the level has such taps), chickens every `ChickenReleaseDelay`
// ticks, both at tick 0. A delay of 0 counts as 1.
void runTaps(GameState& game, std::uint32_t tickCounter);
