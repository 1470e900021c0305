// Lay-egg nests: a fowl stops on the nest, lays an egg after the level's
// laying time and walks on; the egg rolls back the way the fowl came. A
// coloured nest lays its own colour, an uncoloured one a colour that changes
// after every egg by its rule (random, forward or backward cycle).
#pragma once

#include "simulation/squares/square_behaviour.h"

class GameState;
struct GameObject;

extern const SquareBehaviour kNestSquare;

// The per-tick work of a Laying fowl.
void RunLayingTick(GameState& game, GameObject& object);

// Colour rules of an uncoloured nest (its TileType).
constexpr unsigned kNestRandomColour = 0;
constexpr unsigned kNestForwardCycle = 1;
constexpr unsigned kNestBackwardCycle = 2;
