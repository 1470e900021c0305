/*
 * Gives the do-nothing handlers that the SquareBehaviour fields default to, a plain behaviour made
 * from those defaults alone, and a chooser that hands that behaviour to every square.
 */
#include "simulation/squares/square_behaviour.h"

void SetUpNothing(GameState&, RunningSquare&) {}
void EnterNothing(GameState&, GameObject&, RunningSquare&) {}
void CentreNothing(GameState&, GameObject&, RunningSquare&) {}
void TickNothing(GameState&, RunningSquare&) {}
void DrawNothing(const GameState&, const RunningSquare&, BITMAP*, int, int) {}
void ClickNothing(GameState&, RunningSquare&) {}

const SquareBehaviour kPlainSquare{};

const SquareBehaviour* ChoosePlainBehaviour(const LevelSquare&) { return &kPlainSquare; }
