// Dead-ends: whatever comes in is doomed and destroyed at the centre.
#pragma once

#include "simulation/squares/square_behaviour.h"

extern const SquareBehaviour kDeadEndSquare;
