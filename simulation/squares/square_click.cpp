/*
 * Forwards the player's click on a square to its behaviour's click handler when the square has a
 * behaviour.
 */
#include "simulation/squares/square_click.h"

#include "simulation/squares/running_square.h"
#include "simulation/squares/square_behaviour.h"

void clickSquare(GameState& game, RunningSquare& square)
{
    if (square.behaviour) square.behaviour->click(game, square);
}
