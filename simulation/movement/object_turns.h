// The objects' part of a simulation tick: every used slot in pool order
// counts its countdown down and acts by its activity. Objects created during
// the walk in slots not yet reached act in the same tick; the lower slot
// always acts first, so there are no simultaneous events.
#pragma once

class GameState;

void runObjectTurns(GameState& game);
// The per-tick handlers of the squares that have one, in grid order.
void runSquareTicks(GameState& game);
