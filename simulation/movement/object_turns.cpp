/*
 * runObjectTurns walks the pool slots by index up to pool.end, counts each used object's countdown
 * down, then moves it or calls the rules' handler for its activity. runSquareTicks calls the
 * handler of each square collected as ticking.
 */
#include "simulation/movement/object_turns.h"

#include "simulation/objects/game_state.h"
#include "simulation/movement/movement.h"
#include "simulation/squares/square_behaviour.h"

void runObjectTurns(GameState& game)
{
    SpritePool& pool = game.objects;
    for (std::size_t i = 0; i < pool.end; ++i) {
        GameObject& object = pool.slots[i];
        if (!object.inUse()) continue;
        if (object.countdown > 0) --object.countdown;
        if (object.activity == Moving) {
            moveObject(game, object);
        } else if (object.activity > Free && object.activity < kActivityCount) {
            if (const ObjectHandler tick = game.rules.activityTick[static_cast<std::size_t>(object.activity)])
                tick(game, object);
        }
    }
}

void runSquareTicks(GameState& game)
{
    for (RunningSquare* square : game.tickingSquares) square->behaviour->tick(game, *square);
}
