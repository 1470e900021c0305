// Which object of datfiles/cpsprite.dat holds which picture (docs/sprites.md
// describes the file), and which animation settings cut each picture.
#pragma once

#include <array>
#include <vector>

#include "ground/settings/settings.h"
#include "level/tiles/directions.h"
#include "simulation/effects/effect_kind.h"
#include "simulation/objects/object_kind.h"

namespace sprite_objects {
constexpr int kFowl = 0;            // group * 8 + direction: chicken, superchicken, duck, superduck
constexpr int kEggs = 32;           // egg * 8 + direction: green, red, blue, yellow, duck's egg
constexpr int kFightCloud = 72;
constexpr int kDestroyed = 73;
constexpr int kBomb = 74;           // wick, then explosion
constexpr int kKnockedFlying = 75;  // + side
constexpr int kFeathers = 77;       // + side
constexpr int kBursts = 79;         // (effect kind - 6) * 8 + direction
constexpr int kBlownUp = 135;       // + blown-up group; the four stages top to bottom
constexpr int kPickups = 142;       // + effect kind - 41
constexpr int kCount = 155;
} // namespace sprite_objects

// The picture of an object kind in direction d.
int ObjectKindPicture(ObjectKind kind, Direction d);
// The animation settings of a kind (radioactive kinds share their plain kind's).
const AnimParams& ObjectKindAnimation(ObjectKind kind);
// The hotspot settings of a kind, indexed by Direction.
const IntCoord* ObjectKindOffsets(ObjectKind kind);
// A radioactive kind's plain counterpart; other kinds are their own.
ObjectKind PlainKindOf(ObjectKind kind);

// An effect's picture: its object, and for pictures split into parts the
// part it takes (the effect kinds sharing the picture, top to bottom).
struct EffectPicture {
    int object = 0;               // for direction 0 where kinds have a picture per direction
    std::vector<EffectKind> parts; // the kinds stacked in the picture, top to bottom
    int part = 0;                  // which of them this kind is
};
EffectPicture EffectKindPicture(EffectKind kind);
const AnimParams& EffectKindAnimation(EffectKind kind);

// Frame sizes the pictures are drawn with (for the synthetic set).
struct FrameSize {
    int width;
    int height;
};
FrameSize DrawnFrameSize(int object);
