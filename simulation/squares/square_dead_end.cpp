/*
 * Dead-end squares doom objects as they enter and destroy them at the centre. Doom switches the
 * object to the destroyed animation when that set is loaded, plays a sound by kind and lights the
 * square. Destroy removes the object and lowers the count for its side. The per-tick handler only
 * runs the illumination countdown.
 */
#include "simulation/squares/square_dead_end.h"

#include "ground/settings/settings.h"
#include "simulation/sprites/animation_sets.h"
#include "simulation/objects/game_state.h"
#include "simulation/squares/running_square.h"
#include "simulation/sprites/sprite_animation.h"
#include "simulation/sprites/sprite_pool.h"
#include "simulation/squares/square_lighting.h"
#include "simulation/squares/square_support.h"

namespace {

constexpr int kSoundEggDestroyed = 16;
constexpr int kSoundChickenDestroyed = 17;
constexpr int kSoundDuckDestroyed = 18;

bool IsDeadEnd(TileIndex t) { return t == kDeadEnd; }

void SetUpDeadEnd(GameState&, RunningSquare& square) { moveSpecialLayer(*square.tiles, IsDeadEnd, 0); }

void Doom(GameState& game, GameObject& object, RunningSquare& square)
{
    // An object refused at the edge (an arrow) never reaches the centre; a
    // doomed one that walked away would never be removed.
    if (isTurningBack(game, object)) return;
    object.phase = PhaseDoomed;
    if (game.sprites.destroyed) {
        object.frameSet = game.sprites.destroyed;
        object.frame = 0;
        RefreshPixels(object);
    }
    // Eggs, then duck species, get their own sound; every other object gets the chicken one.
    const int sound = IsEgg(object.kind) ? kSoundEggDestroyed
                      : IsDuckSpecies(object.kind) ? kSoundDuckDestroyed
                                                   : kSoundChickenDestroyed;
    playSoundAtObject(game, sound, object);
    lightSquare(square, settings::illuminationcountdowndeadend);
}

void Destroy(GameState& game, GameObject& object, RunningSquare&)
{
    // The kind is read first because removeObject is given the object before the counter is
    // lowered.
    const ObjectKind kind = object.kind;
    removeObject(game.objects, object);
    counterDecrement(game.counters, SideOf(kind), CirculationIndex(kind));
}

} // namespace

const SquareBehaviour kDeadEndSquare{
    .name = "dead-end",
    .setUp = SetUpDeadEnd,
    .enter = Doom,
    .centre = Destroy,
    .tick = TickIllumination,
};
