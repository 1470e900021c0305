// The pool of effects, a quarter of the sprite pool's size.
#pragma once

#include <cstdint>
#include <vector>

#include "level/tiles/directions.h"
#include "simulation/effects/effect_sprite.h"

class GameState;

struct EffectPool {
    std::vector<EffectSprite> slots;
    std::uint32_t count = 0;
    std::size_t firstFree = 0;
    std::size_t end = 0;

    std::size_t capacity() const { return slots.size(); }
};

struct EffectOffset {
    Fixed x = 0;
    Fixed y = 0;
};

// Placement: Direction bits of the owner's sides to line the effect up with;
// kPlaceUnderFeet centres it on the owner and stands it on the owner's
// bottom edge.
constexpr std::uint32_t kPlaceUnderFeet = 128;

// Creates an effect of kind at square (squareX, squareY) with the frames of
// `direction`. Attached to an owner it is placed by `placement` against the
// owner's frame, otherwise centred on the square; then offset is added.
// Returns nullptr when the pool is full (or the kind does not exist).
EffectSprite* createEffect(GameState& game, EffectKind kind, int squareX, int squareY, GameObject* owner,
                           bool attached, EffectOffset offset, Direction direction, std::uint32_t placement);
void removeEffect(EffectPool& pool, EffectSprite& effect);
