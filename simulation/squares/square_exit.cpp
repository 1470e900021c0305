/*
 * Exit squares record themselves in game.exits at set-up and send only chicken-species fowl on to
 * the centre. There they remove each one as a saved chicken. Each tick an exit compares chickens
 * in circulation with those still needed, and it redraws only when that comparison flips.
 */
#include "simulation/squares/square_exit.h"

#include "ground/settings/settings.h"
#include "simulation/objects/game_state.h"
#include "simulation/squares/running_square.h"
#include "simulation/sprites/sprite_pool.h"
#include "simulation/squares/square_lighting.h"
#include "simulation/squares/square_support.h"

namespace {

constexpr int kSoundChickenOut = 21;

bool IsExit(TileIndex t) { return t == kExit; }

void SetUpExit(GameState& game, RunningSquare& square)
{
    moveSpecialLayer(*square.tiles, IsExit, 0);
    square.state.illumination = 0;
    square.state.enoughChickens = false;
    game.exits.push_back(&square);
}

void EnterExit(GameState& game, GameObject& object, RunningSquare&)
{
    // Eggs, ducks and chickens at a locked exit only come in to be turned back.
    if (IsFowl(object.kind) && IsChickenSpecies(object.kind) && !isTurningBack(game, object))
        object.phase = PhaseBoundForCentre;
}

void ChickenOut(GameState& game, GameObject& object, RunningSquare&)
{
    if (!IsFowl(object.kind) || !IsChickenSpecies(object.kind)) return; // cannot get here; never count it
    // The still-needed count stops at 0, so chickens saved past the target only raise chickensOut.
    if (counterGet(game.counters, ChickenSide, kChickensStillNeeded) > 0)
        counterDecrement(game.counters, ChickenSide, kChickensStillNeeded);
    ++game.chickensOut;
    // Every exit flashes its numbers.
    for (RunningSquare* exit : game.exits) lightSquare(*exit, settings::illuminationcountdownexittilesnumbers);
    playSoundAtObject(game, kSoundChickenOut, object);
    removeObject(game.objects, object);
    // Fowl in circulation is lowered for every chicken that leaves, whether or not the target is
    // met.
    counterDecrement(game.counters, ChickenSide, kFowlInCirculation);
}

void TickExit(GameState& game, RunningSquare& square)
{
    runIllumination(square);
    // For example, 4 in circulation with 5 still needed is not enough; the square is dirtied only
    // when this result flips.
    const bool enough = counterGet(game.counters, ChickenSide, kFowlInCirculation) >= chickensStillNeeded(game);
    if (enough != square.state.enoughChickens) {
        square.state.enoughChickens = enough;
        square.dirty = true;
    }
}

} // namespace

const SquareBehaviour kExitSquare{
    .name = "exit",
    .setUp = SetUpExit,
    .enter = EnterExit,
    .centre = ChickenOut,
    .tick = TickExit,
};

// Reads the chicken side's still-needed counter, which ChickenOut lowers no further than 0.
std::uint32_t chickensStillNeeded(const GameState& game)
{
    return counterGet(game.counters, ChickenSide, kChickensStillNeeded);
}
