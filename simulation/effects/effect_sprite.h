// An effect: a short-lived picture that plays over the level and takes no
// part in the simulation.
#pragma once

#include <cstdint>

#include "simulation/sprites/animation_sets.h"
#include "simulation/effects/effect_kind.h"
#include "simulation/objects/game_object.h"

struct EffectSprite {
    EffectKind kind = -1; // -1: free slot
    const EffectAnimation* animation = nullptr;
    EffectState state = EffectWick;
    ObjectRef owner;
    RunningSquare* square = nullptr;
    Fixed x = 0; // top-left, level pixels
    Fixed y = 0;
    Fixed vx = 0; // pixels per display tick (flying effects)
    Fixed vy = 0;
    Direction direction = DirDown;
    const FrameStrip* frames = nullptr;
    std::uint32_t frame = 0;
    std::int32_t frameCountdown = 0;

    bool inUse() const { return kind >= 0; }
    int width() const { return frames ? frames->width : 0; }
    int height() const { return frames ? frames->height : 0; }
};
