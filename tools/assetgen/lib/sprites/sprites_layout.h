#pragma once

#include <string>
#include <vector>

namespace assetgen {

// The object layout of cpsprite.dat: which picture sits at which position.
// The game's sprite loader takes the objects by position; docs/sprites.md
// describes the same table for it.

// Direction order of every per-direction run of pictures, as the game
// numbers directions: up-left, up-right, down-left, down-right, left,
// right, up, down.
constexpr int kDirections = 8;
extern const char* const kDirectionSuffix[kDirections];  // "UL", "UR", ...

enum SpriteSpecies { kChickenSide = 0, kDuckSide = 1 };

// Fowl: group (chicken, superchicken, duck, superduck) * 8 + direction.
constexpr int kFowlGroups = 4;
constexpr int kSpriteFowl = 0;
// Eggs: colour (green, red, blue, yellow, then the duck's egg) * 8 + direction.
constexpr int kEggKinds = 5;
constexpr int kDuckEggKind = 4;
constexpr int kSpriteEggs = kSpriteFowl + kFowlGroups * kDirections;          // 32
constexpr int kSpriteFightCloud = kSpriteEggs + kEggKinds * kDirections;      // 72
constexpr int kSpriteDestroyed = kSpriteFightCloud + 1;                       // 73
constexpr int kSpriteBomb = kSpriteDestroyed + 1;                             // 74: effect kinds 0 and 1
constexpr int kSpriteKnockedFlying = kSpriteBomb + 1;                         // 75 + species: kinds 2, 3
constexpr int kSpriteFeathersPunched = kSpriteKnockedFlying + 2;              // 77 + species: kinds 4, 5
constexpr int kSpriteFeathersBurst = kSpriteFeathersPunched + 2;              // 79 + species * 8 + d: 6, 7
constexpr int kSpriteShellBurst = kSpriteFeathersBurst + 2 * kDirections;     // 95 + egg kind * 8 + d: 8-12
constexpr int kBlownUpGroups = 7;  // chicken, duck, green, red, blue, yellow, duck's egg
constexpr int kSpriteBlownUp = kSpriteShellBurst + kEggKinds * kDirections;   // 135 + group: 13-40
constexpr int kPickupKinds = 13;   // effect kinds 41..53 in order
constexpr int kSpritePickups = kSpriteBlownUp + kBlownUpGroups;              // 142 + (kind - 41)
constexpr int kSpriteObjectCount = kSpritePickups + kPickupKinds;            // 155

// Frame counts the pictures are drawn with (the defaults of the animation
// settings).
constexpr int kWalkFrames = 12;
constexpr int kRunFrames = 4;
constexpr int kEggRollFrames = 12;
constexpr int kFightCloudFrames = 8;
constexpr int kWickFrames = 16;
constexpr int kExplosionFrames = 8;
constexpr int kFeathersPunchedFrames = 24;
constexpr int kFeathersBurstFrames = 10;
constexpr int kShellBurstFrames = 10;
constexpr int kFowlBlownUpStages[4] = {1, 2, 1, 10};
constexpr int kEggBlownUpStages[4] = {1, 1, 1, 5};
extern const int kPickupFrames[kPickupKinds];

// Frame sizes.
constexpr int kFowlFrameHeight = 11;
int fowlFrameWidth(int direction);  // 12 diagonal, 14 left/right, 10 up/down
constexpr int kEggFrameWidth = 8;
constexpr int kEggFrameHeight = 7;

struct SpritePicture {
    int object = 0;
    std::string name;
    int frameWidth = 0;
    int frameHeight = 0;
    std::vector<int> parts;  // frame counts of the parts, top to bottom
    std::string use;         // what the game draws with it

    int frames() const;
    int width() const { return frameWidth; }
    int height() const { return frameHeight * frames(); }
};

// Every object of cpsprite.dat in order.
const std::vector<SpritePicture>& spriteLayout();

}  // namespace assetgen
