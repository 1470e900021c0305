// Spacewarps come in pairs (one pair per TileType): an object reaching the
// centre of one reappears at the centre of its twin and leaves through the
// twin's opening. A spacewarp without a twin sends the object back out.
#pragma once

#include "simulation/squares/square_behaviour.h"

extern const SquareBehaviour kSpacewarpSquare;
