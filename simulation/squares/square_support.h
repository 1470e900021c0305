// Small pieces the special squares share: bringing a special tile into the
// layer its behaviour works on, sounds at a square or an object, and telling
// an object that is being turned back from one that really came in.
#pragma once

#include "level/model/level_square.h"

class GameState;
struct GameObject;
struct RunningSquare;

// Moves the first layer whose tile satisfies `wanted` into layer `to`, the
// layer it came from emptied. Returns false when no layer holds such a tile.
bool moveSpecialLayer(LevelSquare& square, bool (*wanted)(TileIndex), int to);
// The special tile of a square that monopolises it, after set-up in layer 0.
TileLayer& specialLayer(RunningSquare& square);

void playSoundAtSquare(const GameState& game, int slot, const RunningSquare& square);
void playSoundAtObject(const GameState& game, int slot, const GameObject& object);

// Whether the object is on the turn-back path of the side it came in by: it
// was refused (an arrow, a locked exit) and walks back out.
bool isTurningBack(const GameState& game, const GameObject& object);

// The object leaves the square's tile through `exit`, from the centre on.
void sendTowards(GameState& game, GameObject& object, const RunningSquare& square, Direction exit);
