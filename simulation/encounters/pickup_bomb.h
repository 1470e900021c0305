// Bombs: an object that walks onto a bomb freezes while the wick burns, and
// is blown up when the wick turns into the explosion.
#pragma once

class GameState;
struct GameObject;
struct RunningSquare;

// The bomb under the object goes off: it freezes and the wick starts.
void SetOffBomb(GameState& game, GameObject& object, RunningSquare& square);

// Blows the object up: its blown-up and burst effects, then it is gone.
void BlowUp(GameState& game, GameObject& object);
