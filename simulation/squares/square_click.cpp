#include "square_click.h"

#include "running_square.h"
#include "square_behaviour.h"

void clickSquare(GameState& game, RunningSquare& square)
{
    if (square.behaviour) square.behaviour->click(game, square);
}
