// Incubators: eggs of the incubator's colour (or, once a duck's egg set it
// to duck mode, ducks' eggs) roll in, wait their turn at the centre and
// hatch one at a time into fowl of their species. An egg that does not
// belong destroys itself and the earliest egg inside.
#pragma once

#include "simulation/squares/square_behaviour.h"

class GameState;
struct GameObject;

extern const SquareBehaviour kIncubatorSquare;

// The per-tick work of an Incubating egg: the hatching one counts down.
void RunIncubatingTick(GameState& game, GameObject& object);

constexpr unsigned kIncubatorFaceFrames = 12;
