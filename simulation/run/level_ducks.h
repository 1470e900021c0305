// The ducks a level places as obstacles become real ducks when it starts.
#pragma once

class GameState;

// For every square in grid order with a duck obstacle: a duck in the
// topmost non-empty layer, halfway along the path that leaves in the duck's
// direction, counted in circulation; the obstacle goes. A full pool (or a
// duck facing no pipe) leaves the obstacle where it is.
void placeLevelDucks(GameState& game);
