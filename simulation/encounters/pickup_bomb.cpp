/*
 * Handles a bomb going off under an object and the object's end. SetOffBomb freezes the object,
 * takes the bomb off its square, marks the square for redraw, plays the fizz and starts a wick
 * effect owned by the object. BlowUp adds the blown-up effect, and a burst effect when the object
 * has a heading, then plays the blast and removes the object with its counter.
 */
#include "simulation/encounters/pickup_bomb.h"

#include "simulation/effects/effect_pool.h"
#include "simulation/objects/game_state.h"
#include "simulation/encounters/rule_helpers.h"

namespace {

constexpr int kFizzSound = 15;
constexpr int kBlownUpSound = 14;

// Blown-up groups: chicken-side fowl, duck-side fowl, four chicken's eggs, the duck's egg.
EffectKind BlownUpKind(ObjectKind kind)
{
    // Fowl offset by side and the duck's egg is +6; other eggs start at +2 by colour, so an egg of
    // colour 1 gives kEffectFirstBlownUp + 3.
    if (IsFowl(kind)) return kEffectFirstBlownUp + SideOf(kind);
    if (IsDuckSpecies(kind)) return kEffectFirstBlownUp + 6;
    return kEffectFirstBlownUp + 2 + static_cast<EffectKind>(ColourOfEgg(kind));
}

EffectKind BurstKind(ObjectKind kind)
{
    if (IsFowl(kind)) return kEffectChickenFeatherBurst + SideOf(kind);
    if (IsDuckSpecies(kind)) return kEffectDuckEggShellBurst;
    return kEffectFirstEggShellBurst + static_cast<EffectKind>(ColourOfEgg(kind));
}

} // namespace

void SetOffBomb(GameState& game, GameObject& object, RunningSquare& square)
{
    object.phase = PhaseFrozen;
    object.countdown = 0;
    square.tiles->obstacle = kNoObstacle;
    square.tiles->redraw = -1;
    square.dirty = true;
    PlayAtSquare(game, kFizzSound, square);
    // When no wick effect can be made, the object is blown up at once rather than left frozen.
    if (!createEffect(game, kEffectBombWick, square.x, square.y, &object, false, {}, DirDown, 0)) BlowUp(game, object);
}

void BlowUp(GameState& game, GameObject& object)
{
    // An object already out of play gets no effects and no sound.
    if (!object.inUse()) return;
    const int sx = static_cast<int>(object.squareX);
    const int sy = static_cast<int>(object.squareY);
    createEffect(game, BlownUpKind(object.kind), sx, sy, &object, true, {}, object.direction, kPlaceUnderFeet);
    // The burst faces away from the heading and is given the heading's direction bit.
    if (IsDirection(object.heading))
        createEffect(game, BurstKind(object.kind), sx, sy, &object, true, {}, Opposite(object.heading),
                     DirectionBit(object.heading));
    // squareAt gives nullptr outside the grid, and then no sound plays.
    if (const RunningSquare* square = game.squareAt(sx, sy)) PlayAtSquare(game, kBlownUpSound, *square);
    RemoveFromPlay(game, object);
}
