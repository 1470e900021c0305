// Effect kinds: short-lived pictures outside the simulation (explosions,
// feathers, pickups, a fowl knocked off the board).
#pragma once

#include <cstdint>

using EffectKind = std::int32_t;

constexpr EffectKind kEffectBombWick = 0;
constexpr EffectKind kEffectBombExplosion = 1;
constexpr EffectKind kEffectChickenFlying = 2; // + side
constexpr EffectKind kEffectChickenFeathers = 4; // + side: beaten by a superfowl
constexpr EffectKind kEffectChickenFeatherBurst = 6; // + side, a picture per direction
constexpr EffectKind kEffectFirstEggShellBurst = 8;  // + colour; 12 the duck's egg
constexpr EffectKind kEffectDuckEggShellBurst = 12;
constexpr EffectKind kEffectFirstBlownUp = 13; // 13..19 stage 1; each stage 7 further on
constexpr int kBlownUpGroupCount = 7;          // chicken, duck, four chicken's eggs, duck's egg
constexpr int kBlownUpStageCount = 4;
constexpr EffectKind kEffectExtraTimeChicken = 41; // + side
constexpr EffectKind kEffectSuperPickup = 43;
constexpr EffectKind kEffectRadioactivePickup = 44;
constexpr EffectKind kEffectFirstKeyChicken = 45; // + colour
constexpr EffectKind kEffectFirstKeyDuck = 49;    // + colour
constexpr EffectKind kEffectMinimumSpeedPickup = 53;
constexpr int kEffectKindCount = 54;

constexpr bool IsEffectKind(EffectKind k) { return k >= 0 && k < kEffectKindCount; }
// Kinds drawn from a picture per direction.
constexpr bool HasPicturePerDirection(EffectKind k) { return k >= kEffectChickenFeatherBurst && k <= kEffectDuckEggShellBurst; }

// What an effect does each display tick.
enum EffectState : std::int32_t {
    EffectWick = 1,           // becomes the explosion and blows its owner up
    EffectExplosion = 2,
    EffectBlownUp = 3,        // the four blown-up stages, in order
    EffectBlownUpCovering = 4,
    EffectBlownUpWaiting = 5,
    EffectBlownUpDisintegrating = 6,
    EffectFlying = 7,         // falls off the board under gravity
    EffectFeathers = 8,
    EffectBurst = 9,
    EffectExtraTimeChicken = 10,
    EffectExtraTimeDuck = 11,
    EffectMinimumSpeed = 12,
    EffectKeyChicken = 13,
    EffectKeyDuck = 14,
    EffectSuperPickup = 15,   // glides to its owner
    EffectRadioactivePickup = 16,
};

// The state an effect of a kind starts in.
EffectState InitialEffectState(EffectKind kind);
