/*
 * Allocates effects from the game's effect pool and places them in level pixels, as 16.16 fixed
 * point. An attached effect is lined up against its owner's frame; any other effect is centred on
 * its square. The caller's offset is added in both cases. removeEffect resets a slot and returns
 * it to the pool.
 */
#include "simulation/effects/effect_pool.h"

#include <algorithm>

#include "simulation/objects/game_state.h"
#include "simulation/objects/pool_slots.h"

namespace {

constexpr std::uint32_t kLeftward = (1u << DirUpLeft) | (1u << DirDownLeft) | (1u << DirLeft);
constexpr std::uint32_t kRightward = (1u << DirUpRight) | (1u << DirDownRight) | (1u << DirRight);
constexpr std::uint32_t kUpward = (1u << DirUpLeft) | (1u << DirUpRight) | (1u << DirUp);
constexpr std::uint32_t kDownward = (1u << DirDownLeft) | (1u << DirDownRight) | (1u << DirDown);

// Where along one axis an effect sits against its owner: flush with the near
// side (0), flush with the far side, or centred.
Fixed Align(std::uint32_t placement, std::uint32_t nearBits, std::uint32_t farBits, int ownerSize, int effectSize)
{
    // Example: an owner 32 pixels wide and an effect 16 wide give a difference of 16 pixels. That
    // is the far-side position, and centred is 8.
    if (placement & nearBits) return 0;
    const Fixed difference = (ownerSize - effectSize) * 65536;
    return (placement & farBits) ? difference : difference / 2;
}

// 16.5 pixels less half the size rounded up: centred on the square.
Fixed CentredInSquare(int square, int size) { return (square * 32 + 16) * 65536 + 0x8000 - ((size + 1) / 2) * 65536; }

EffectSprite* TakeFreeSlot(EffectPool& pool)
{
    EffectSprite* slot = ClaimFreeSlot(pool);
    // The slot is reset to defaults, so nothing from an earlier effect carries over.
    if (slot) *slot = EffectSprite{};
    return slot;
}

} // namespace

EffectSprite* createEffect(GameState& game, EffectKind kind, int squareX, int squareY, GameObject* owner,
                           bool attached, EffectOffset offset, Direction direction, std::uint32_t placement)
{
    // Unknown kinds are rejected before a slot is taken, so they can never index
    // game.sprites.effects.
    if (!IsEffectKind(kind)) return nullptr;
    EffectSprite* effect = TakeFreeSlot(game.effects);
    if (!effect) return nullptr;
    const EffectAnimation& animation = game.sprites.effects[static_cast<std::size_t>(kind)];
    effect->kind = kind;
    effect->animation = &animation;
    effect->state = InitialEffectState(kind);
    effect->owner = ObjectRef::To(owner);
    // The square pointer is clamped onto the board. The pixel position below is worked out from
    // squareX and squareY as given.
    effect->square = game.squareAt(std::clamp(squareX, 0, game.width() - 1), std::clamp(squareY, 0, game.height() - 1));
    // An invalid direction falls back to DirDown, so the frame strip lookup stays in range.
    effect->direction = IsDirection(direction) ? direction : DirDown;
    effect->frames = animation.directions[static_cast<std::size_t>(effect->direction)];
    effect->frameCountdown = static_cast<std::int32_t>(animation.ticksPerFrame);

    if (attached && owner) {
        effect->x = owner->x + Align(placement, kLeftward, kRightward, owner->frameWidth, effect->width());
        effect->y = owner->y + Align(placement, kUpward, kDownward, owner->frameHeight, effect->height());
    } else {
        effect->x = CentredInSquare(squareX, effect->width());
        effect->y = CentredInSquare(squareY, effect->height());
    }
    effect->x += offset.x;
    effect->y += offset.y;
    return effect;
}

void removeEffect(EffectPool& pool, EffectSprite& effect)
{
    // Slots from another pool, or slots already free, are ignored, so removing twice is harmless.
    if (!PoolHolds(pool, effect) || !effect.inUse()) return;
    effect = EffectSprite{};
    ReleaseSlot(pool, effect);
}
