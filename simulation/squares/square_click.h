// The player's click on a square: a player-controlled interchange switches,
// a delay lets its egg go; whatever the square's behaviour does on a click.
#pragma once

class GameState;
struct RunningSquare;

void clickSquare(GameState& game, RunningSquare& square);
