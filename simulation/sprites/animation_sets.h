// What objects and effects are drawn with: frames cut from the sprite
// pictures, their collision masks and hotspots, and the frame timing taken
// from the animation settings. Built once (sprite loading, or a synthetic set
// for tests and tools) and read-only while levels run.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "level/tiles/directions.h"
#include "simulation/effects/effect_kind.h"
#include "simulation/objects/object_kind.h"
#include "simulation/sprites/pixel_mask.h"

struct BITMAP;

using Fixed = std::int32_t; // 16.16

struct SpriteFrame {
    BITMAP* picture = nullptr;       // null when the set has no pictures
    const PixelMask* mask = nullptr; // object frames only
};

// The frames of one picture (or one part of it), top to bottom.
struct FrameStrip {
    std::vector<SpriteFrame> frames;
    int width = 0;
    int height = 0;
};

struct ObjectAnimationSet {
    ObjectKind kind = kNoKind;
    std::uint32_t ticksPerFrame = 1;
    std::uint32_t frameCount = 1;
    std::array<const FrameStrip*, kDirectionCount> directions{};
    // Where the path point lies in a frame of each direction.
    std::array<Fixed, kDirectionCount> hotspotX{};
    std::array<Fixed, kDirectionCount> hotspotY{};
};

struct EffectAnimation {
    std::uint32_t ticksPerFrame = 1;
    std::uint32_t frameCount = 1;
    std::array<const FrameStrip*, kDirectionCount> directions{};
};

// Everything the sprites subsystem builds. Owns the strips, masks and the
// bitmaps it made; the pictures it cut them from belong to whoever loaded them.
struct SpriteData {
    std::array<ObjectAnimationSet, kObjectKindCount> kinds{};
    std::array<EffectAnimation, kEffectKindCount> effects{};
    const FrameStrip* fightCloud = nullptr;
    std::uint32_t fightCloudTicksPerFrame = 1;
    std::uint32_t fightCloudFrameCount = 1;
    const FrameStrip* destroyed = nullptr;

    std::vector<std::unique_ptr<FrameStrip>> strips;
    std::vector<std::unique_ptr<PixelMask>> masks;
    std::vector<BITMAP*> ownedBitmaps;

    SpriteData() = default;
    SpriteData(const SpriteData&) = delete;
    SpriteData& operator=(const SpriteData&) = delete;
    ~SpriteData();
};
