// Nearby-object-controlled interchanges: a steel interchange in layer 2 over
// a control pipe in layer 0 that crosses it. FCCP (TileType 0) holds the
// interchange switched while an object is in the control pipe; OCCP
// (TileType 1) switches it once per object that enters the pipe, the entries
// of one tick settled together at the tick.
#pragma once

#include "simulation/squares/square_behaviour.h"

extern const SquareBehaviour kFullnessControlPipeSquare;
extern const SquareBehaviour kObjectControlPipeSquare;
