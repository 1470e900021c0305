// Which behaviour a square of a running level gets, from the tiles in its
// layers. The kinds built in here are the interchanges, control pipes, taps,
// exits, dead-ends, splitters, separators, spacewarps and counters; any other
// special tile (nests, incubators, delays) gets what was registered for it,
// and plain without a registration.
#pragma once

#include "level/tiles/tile_index.h"
#include "simulation/squares/square_behaviour.h"

struct GameRules;
struct LevelSquare;

// Makes `behaviour` the one for squares whose special tile lies in
// first..last (any of 29..158; a registration overrides a built-in kind).
// nullptr takes a registration back. Call it before levels start: the table
// is shared by every level.
void registerSquareBehaviour(TileIndex first, TileIndex last, const SquareBehaviour* behaviour);

// The chooser for GameRules::chooseBehaviour.
const SquareBehaviour* ChooseSquareBehaviour(const LevelSquare& square);

// Installs the chooser and the placing of the level's ducks.
void installSquareRules(GameRules& rules);
