// An object at the end of its path crosses into the next square: it picks
// the layer that opens towards it, or turns back where the square will not
// take it (arrows, taps, exits, incubators), and the square's entry
// behaviour runs.
#pragma once

class GameState;
struct GameObject;

void crossIntoNextSquare(GameState& game, GameObject& object);
