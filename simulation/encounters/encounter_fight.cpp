/*
 * Starts and settles fights between fowl of opposite species. LookForFight runs for a Moving fowl
 * and finds the first opponent whose pixel mask touches its own, in its square's list or its first
 * overlap square's list. Engage then sets both sides' activity, countdown and mutual opponent
 * pointers. RunFightTick waits out each countdown: fighters are removed together, a puncher walks
 * on, and a punched fowl is knocked off the board. KnockAway turns the direction away from the
 * opponent into a flying effect's velocity, using 16.16 helpers that saturate at the Fixed limits.
 */
#include "simulation/encounters/encounter_fight.h"

#include <cstdint>
#include <limits>

#include "ground/settings/settings.h"
#include "level/tiles/pipe_paths.h"
#include "simulation/effects/effect_pool.h"
#include "simulation/objects/game_state.h"
#include "simulation/sprites/pixel_mask.h"
#include "simulation/encounters/rule_helpers.h"
#include "simulation/sprites/sprite_animation.h"

namespace {

constexpr int kFightSound = 35;
constexpr int kPunchChickenSound = 36;
constexpr int kPunchDuckSound = 37;
constexpr int kClashSound = 38;

bool Touches(const GameObject& a, const GameObject& b)
{
    // If either frame lacks a mask, the two never touch.
    const SpriteFrame fa = CurrentFrame(a);
    const SpriteFrame fb = CurrentFrame(b);
    return fa.mask && fb.mask && MasksOverlap(*fa.mask, a.pixelX, a.pixelY, *fb.mask, b.pixelX, b.pixelY);
}

bool CanBeAttacked(const GameObject& mover, const GameObject& other)
{
    // Eggs, fowl of the same species, fowl already in a fight and frozen or doomed fowl cannot be
    // attacked; a Laying fowl can.
    if (&other == &mover || !other.inUse() || IsEgg(other.kind)) return false;
    if (IsDuckSpecies(other.kind) == IsDuckSpecies(mover.kind)) return false;
    if (other.activity == Fighting || other.activity == Punched || other.activity == MutuallyPunched) return false;
    if (other.phase == PhaseFrozen || other.phase == PhaseDoomed) return false;
    return Touches(mover, other);
}

GameObject* FirstAttackableIn(const ObjectList& list, const GameObject& mover)
{
    GameObject* found = nullptr;
    ForEachListed(list, [&](GameObject& other) {
        if (CanBeAttacked(mover, other)) found = &other;
        // Stops the walk at the first match, so list order decides who fights.
        return found == nullptr;
    });
    return found;
}

// The list a link is in when it holds fowl of the mover's other species.
// Most lists hold one species only, and need no closer look.
const ObjectList* ListWithOpponents(const ObjectLink& link, const GameObject& mover)
{
    if (!link.listed()) return nullptr;
    const ObjectList& list = link.square->list(link.layer);
    // A list that cannot hold opponents of mover.kind is skipped without testing any masks.
    return list.holdsOpponentsOf(mover.kind) ? &list : nullptr;
}

std::size_t SlotOf(const GameState& game, const GameObject& object)
{
    // The object's index in the object pool, found by pointer difference.
    return static_cast<std::size_t>(&object - game.objects.slots.data());
}

// Both sides of a fight are meant to end in the same tick. The object loop
// counts every countdown down before the object acts, so an opponent in a
// later slot than the mover still takes this tick's count: it gets one more.
std::uint32_t OpponentCountdown(const GameState& game, const GameObject& mover, const GameObject& opponent,
                                std::uint32_t ticks)
{
    // For example, a mover in slot 3 and an opponent in slot 7 with 20 ticks gives the opponent
    // 21, because its count still comes off this tick.
    return SlotOf(game, opponent) > SlotOf(game, mover) ? ticks + 1 : ticks;
}

void Engage(GameState& game, GameObject& mover, ObjectActivity moverActivity, std::uint32_t moverTicks,
            GameObject& opponent, ObjectActivity opponentActivity, std::uint32_t opponentTicks)
{
    mover.activity = moverActivity;
    mover.countdown = moverTicks;
    opponent.activity = opponentActivity;
    opponent.countdown = OpponentCountdown(game, mover, opponent, opponentTicks);
    // Each side points at the other, which EndPunched uses to find the direction of the blow.
    mover.opponent = &opponent;
    opponent.opponent = &mover;
    MarkObjectSquaresDirty(mover);
    MarkObjectSquaresDirty(opponent);
}

void FreeNestSlotOf(GameObject& layer)
{
    // A fowl attacked while laying gives up the nest so another can settle; superfowl never held
    // it.
    if (layer.activity != Laying || IsSuperfowl(layer.kind)) return;
    RunningSquare* nest = layer.currentSquare;
    if (nest && nest->state.occupant.get() == &layer) nest->state.occupant = ObjectRef{};
}

int PunchSound(const GameObject& puncher) { return IsDuckSpecies(puncher.kind) ? kPunchDuckSound : kPunchChickenSound; }

std::uint64_t SquareRoot(std::uint64_t n)
{
    // Integer square root, rounded down, found one bit pair at a time. For n = 10, bit drops to 4;
    // 10 ≥ 0+4 leaves n 6 and root 4. With bit 1, 6 ≥ 4+1 leaves n 1 and root 2+1 = 3, which is
    // floor(√10).
    std::uint64_t root = 0;
    std::uint64_t bit = std::uint64_t{1} << 62;
    while (bit > n) bit >>= 2;
    while (bit != 0) {
        if (n >= root + bit) {
            n -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
        bit >>= 2;
    }
    return root;
}

// Knocks the object off the board, away from where its opponent stands.
void KnockAway(GameState& game, GameObject& object, Fixed fromX, Fixed fromY)
{
    // A vector pointing from the opponent to the object, in 16.16.
    Fixed vx = object.x - fromX;
    Fixed vy = object.y - fromY;
    // Standing on the same spot gives no direction: it flies straight up.
    if (vx == 0 && vy == 0) vy = -65536;
    const Velocity v = KnockVelocity(vx, vy);
    const CounterSide side = SideOf(object.kind);
    const int sx = static_cast<int>(object.squareX);
    const int sy = static_cast<int>(object.squareY);
    // The flying body gets the velocity only if the effect could be created; the feathers are
    // created either way, and the fowl then leaves play.
    if (EffectSprite* flying = createEffect(game, kEffectChickenFlying + side, sx, sy, &object, true, {},
                                            object.direction, kPlaceUnderFeet)) {
        flying->vx = v.x;
        flying->vy = v.y;
    }
    createEffect(game, kEffectChickenFeathers + side, sx, sy, &object, true, {}, object.direction, kPlaceUnderFeet);
    RemoveFromPlay(game, object);
}

void EndPunched(GameState& game, GameObject& object)
{
    GameObject* opponent = object.opponent;
    // The puncher may have taken on another fowl since; it still stands
    // where the blow came from. Only an opponent gone from play gives no
    // direction.
    if (!opponent || !opponent->inUse()) {
        // With no opponent in play, the blow is taken as coming from one unit (65536) below, which
        // gives vy = −65536, the same straight-up flight.
        KnockAway(game, object, object.x, object.y + 65536);
        return;
    }
    // Both positions are read before either KnockAway call, since KnockAway takes its object out
    // of play.
    const Fixed ox = opponent->x;
    const Fixed oy = opponent->y;
    const Fixed mx = object.x;
    const Fixed my = object.y;
    // Two superfowl end in the same tick; the second needs the first's
    // position, so both fly off together.
    const bool mutual = object.activity == MutuallyPunched && opponent->activity == MutuallyPunched &&
                        opponent->opponent == &object;
    KnockAway(game, object, ox, oy);
    if (mutual) KnockAway(game, *opponent, mx, my);
}

} // namespace

Fixed FixDivSaturating(Fixed a, Fixed b)
{
    // Division by zero gives 0 for 0/0 and otherwise the limit on a's side.
    if (b == 0) {
        if (a == 0) return 0;
        return a > 0 ? std::numeric_limits<Fixed>::max() : std::numeric_limits<Fixed>::min();
    }
    // a is widened and scaled by 65536 before dividing. For example, 1.0 (65536) / 2.0 (131072) =
    // 65536·65536/131072 = 32768, which is 0.5; results beyond the int32 range clamp.
    const std::int64_t q = (static_cast<std::int64_t>(a) * 65536) / b;
    if (q > std::numeric_limits<Fixed>::max()) return std::numeric_limits<Fixed>::max();
    if (q < std::numeric_limits<Fixed>::min()) return std::numeric_limits<Fixed>::min();
    return static_cast<Fixed>(q);
}

Fixed FixHypot(Fixed x, Fixed y)
{
    const std::int64_t x64 = x;
    const std::int64_t y64 = y;
    // Squares are taken in 64 bits and each is at most 2^62, so their sum fits an unsigned 64-bit
    // value. For example, 3.0 and 4.0 give 65536²·25, whose root, 65536·5, is 5.0.
    const std::uint64_t root = SquareRoot(static_cast<std::uint64_t>(x64 * x64) + static_cast<std::uint64_t>(y64 * y64));
    return root > static_cast<std::uint64_t>(std::numeric_limits<Fixed>::max()) ? std::numeric_limits<Fixed>::max()
                                                                              : static_cast<Fixed>(root);
}

Velocity KnockVelocity(Fixed vx, Fixed vy)
{
    // For example, v = (3.0, 4.0) has length 5.0, so with multiplier m each part is divided by 5m,
    // giving (0.6/m, 0.8/m), of length 1/m.
    const Fixed scale = FixMulSaturating(FixHypot(vx, vy), settings::punchforcemagnitudeoneovermultiplier);
    return {FixDivSaturating(vx, scale), FixDivSaturating(vy, scale)};
}

void LookForFight(GameState& game, GameObject& mover)
{
    // Only a Moving fowl that is neither frozen nor doomed starts a fight.
    if (!mover.inUse() || mover.activity != Moving || IsEgg(mover.kind)) return;
    if (mover.phase == PhaseFrozen || mover.phase == PhaseDoomed) return;
    const ObjectList* ownList = ListWithOpponents(mover.ownLink, mover);
    const ObjectList* overlapList = ListWithOpponents(mover.overlapLinks[0], mover);
    // Only the fowl's own square and its first overlap square are searched, with the own list
    // searched first.
    if (!ownList && !overlapList) return;
    GameObject* opponent = ownList ? FirstAttackableIn(*ownList, mover) : nullptr;
    if (!opponent && overlapList) opponent = FirstAttackableIn(*overlapList, mover);
    if (!opponent) return;
    // The opponent may be laying, so it gives up its nest before its activity is changed below.
    FreeNestSlotOf(*opponent);

    const bool moverSuper = IsSuperfowl(mover.kind);
    const bool opponentSuper = IsSuperfowl(opponent->kind);
    // Two superfowl are both MutuallyPunched for the same time. With one superfowl, it punches for
    // timefightsuperfowl while the other is Punched for timedefeatsuperfowl. With neither, both
    // fight for timefight, with fight clouds.
    if (moverSuper && opponentSuper) {
        Engage(game, mover, MutuallyPunched, settings::timedefeatsuperfowl, *opponent, MutuallyPunched,
               settings::timedefeatsuperfowl);
        PlayAtObject(game, kClashSound, mover);
    } else if (opponentSuper) {
        Engage(game, mover, Punched, settings::timedefeatsuperfowl, *opponent, Punching, settings::timefightsuperfowl);
        PlayAtObject(game, PunchSound(*opponent), *opponent);
    } else if (moverSuper) {
        Engage(game, mover, Punching, settings::timefightsuperfowl, *opponent, Punched, settings::timedefeatsuperfowl);
        PlayAtObject(game, PunchSound(mover), mover);
    } else {
        Engage(game, mover, Fighting, settings::timefight, *opponent, Fighting, settings::timefight);
        startFightCloud(mover, game.sprites);
        startFightCloud(*opponent, game.sprites);
        PlayAtObject(game, kFightSound, mover);
    }
}

void RunFightTick(GameState& game, GameObject& object)
{
    switch (object.activity) {
    case Fighting:
        // While the countdown runs, the cloud animates and the squares redraw. At 0 the fowl is
        // removed, and OpponentCountdown makes both sides reach 0 in the same tick.
        if (object.countdown > 0) {
            advanceFightCloud(object, game.sprites);
            MarkObjectSquaresDirty(object);
            return;
        }
        RemoveFromPlay(game, object);
        return;
    case Punching:
        if (object.countdown > 0) return;
        // The puncher lets go of its opponent and walks on.
        object.opponent = nullptr;
        object.activity = Moving;
        return;
    case Punched:
    case MutuallyPunched:
        if (object.countdown > 0) return;
        EndPunched(game, object);
        return;
    default:
        return;
    }
}
