/*
 * Builds the ordered object table of cpsprite.dat and gives the frame width for each direction.
 * makeLayout appends every picture through one helper that numbers it by its position. The object
 * numbers therefore come only from the order of the loops and calls, and that order has to match
 * the kSprite offsets in the header: fowl 0..31, eggs 32..71, fight cloud 72, and so on up to 155
 * objects. spriteLayout builds the table on its first call and returns the same vector on every
 * later call.
 */
#include "tools/assetgen/lib/sprites/sprites_layout.h"

#include <numeric>

namespace assetgen {

const char* const kDirectionSuffix[kDirections] = {"UL", "UR", "DL", "DR", "L", "R", "U", "D"};
// Frame count of each pickup picture, in kPickupName order; pickup k is effect kind 41 + k.
const int kPickupFrames[kPickupKinds] = {12, 8, 12, 14, 11, 11, 11, 11, 10, 10, 10, 10, 16};

int fowlFrameWidth(int direction)
{
    // Directions 0..3 are the diagonals (12 wide), 4 and 5 are left and right (14), and 6 and 7
    // are up and down (10).
    if (direction < 4) return 12;
    return direction < 6 ? 14 : 10;
}

int SpritePicture::frames() const
{
    // The parts are stacked top to bottom, so the frame count is their sum. BOMB, with parts {16,
    // 8}, has 24 frames and is 32 * 24 = 768 pixels tall.
    return std::accumulate(parts.begin(), parts.end(), 0);
}

namespace {

const char* const kFowlGroupName[kFowlGroups] = {"CHICKEN", "SUPERCHICKEN", "DUCK", "SUPERDUCK"};
const char* const kFowlGroupUse[kFowlGroups] = {"chicken (kinds 0, 2)", "superchicken (kinds 1, 3)",
                                                "duck (kinds 8, 10)", "superduck (kinds 9, 11)"};
const char* const kEggName[kEggKinds] = {"EGG_GREEN", "EGG_RED", "EGG_BLUE", "EGG_YELLOW", "DUCKEGG"};
const char* const kEggUse[kEggKinds] = {"green chicken's egg (kind 4)", "red chicken's egg (kind 5)",
                                        "blue chicken's egg (kind 6)", "yellow chicken's egg (kind 7)",
                                        "duck's egg (kind 12)"};
const char* const kBlownUpName[kBlownUpGroups] = {"CHICKEN", "DUCK", "EGG_GREEN", "EGG_RED",
                                                  "EGG_BLUE", "EGG_YELLOW", "DUCKEGG"};
const char* const kBlownUpUse[kBlownUpGroups] = {"chicken", "duck", "green chicken's egg", "red chicken's egg",
                                                 "blue chicken's egg", "yellow chicken's egg", "duck's egg"};
const char* const kPickupName[kPickupKinds] = {
    "PICKUP_EXTRA_TIME_CHICKEN", "PICKUP_EXTRA_TIME_DUCK", "PICKUP_SUPER",          "PICKUP_RADIOACTIVE",
    "PICKUP_KEY_CHICKEN_GREEN",  "PICKUP_KEY_CHICKEN_RED", "PICKUP_KEY_CHICKEN_BLUE", "PICKUP_KEY_CHICKEN_YELLOW",
    "PICKUP_KEY_DUCK_GREEN",     "PICKUP_KEY_DUCK_RED",    "PICKUP_KEY_DUCK_BLUE",    "PICKUP_KEY_DUCK_YELLOW",
    "PICKUP_MINIMUM_SPEED"};
const char* const kPickupUse[kPickupKinds] = {
    "extra time taken by a chicken",   "extra time taken by a duck",     "superfowl pickup",
    "radioactive-feed pickup",         "green key taken by a chicken",   "red key taken by a chicken",
    "blue key taken by a chicken",     "yellow key taken by a chicken",  "green key taken by a duck",
    "red key taken by a duck",         "blue key taken by a duck",       "yellow key taken by a duck",
    "minimum selectable speed raised"};

std::vector<SpritePicture> makeLayout()
{
    std::vector<SpritePicture> all;
    // The object number is the vector's size before the push, so each call takes the next number.
    const auto add = [&all](std::string name, int w, int h, std::vector<int> parts, std::string use) {
        SpritePicture p;
        p.object = static_cast<int>(all.size());
        p.name = std::move(name);
        p.frameWidth = w;
        p.frameHeight = h;
        p.parts = std::move(parts);
        p.use = std::move(use);
        all.push_back(std::move(p));
    };
    // Each fowl group gets one picture per direction. Superfowl run in 4 frames; the other groups
    // walk in 12.
    for (int g = 0; g < kFowlGroups; ++g) {
        const bool super = g % 2 == 1;
        for (int d = 0; d < kDirections; ++d)
            add(std::string(kFowlGroupName[g]) + "_" + kDirectionSuffix[d], fowlFrameWidth(d), kFowlFrameHeight,
                {super ? kRunFrames : kWalkFrames},
                std::string(kFowlGroupUse[g]) + (super ? ", running" : ", walking"));
    }
    for (int e = 0; e < kEggKinds; ++e)
        for (int d = 0; d < kDirections; ++d)
            add(std::string(kEggName[e]) + "_" + kDirectionSuffix[d], kEggFrameWidth, kEggFrameHeight,
                {kEggRollFrames}, std::string(kEggUse[e]) + ", rolling");
    add("FIGHT_CLOUD", 14, 11, {kFightCloudFrames}, "fight cloud, drawn instead of a fighting fowl");
    add("DESTROYED", 10, 10, {1}, "destroyed picture, drawn instead of a doomed object");
    add("BOMB", 32, 32, {kWickFrames, kExplosionFrames}, "effect kinds 0 (wick burning) and 1 (explosion)");
    add("CHICKEN_FLYING", 14, 11, {1}, "effect kind 2, chicken knocked flying");
    add("DUCK_FLYING", 14, 11, {1}, "effect kind 3, duck knocked flying");
    add("CHICKEN_FEATHERS", 20, 20, {kFeathersPunchedFrames}, "effect kind 4, chicken feathers after a punch");
    add("DUCK_FEATHERS", 20, 20, {kFeathersPunchedFrames}, "effect kind 5, duck feathers after a punch");
    // Feather bursts come as chicken then duck, eight directions each: effect kinds 6 and 7.
    for (int s = 0; s < 2; ++s)
        for (int d = 0; d < kDirections; ++d)
            add(std::string(s == 0 ? "CHICKEN" : "DUCK") + "_FEATHER_BURST_" + kDirectionSuffix[d], 24, 24,
                {kFeathersBurstFrames},
                std::string("effect kind ") + (s == 0 ? "6" : "7") + ", " + (s == 0 ? "chicken" : "duck") +
                    " feathers blown towards the direction");
    // Shell bursts follow the egg kinds in order, which gives effect kinds 8 to 12.
    for (int e = 0; e < kEggKinds; ++e)
        for (int d = 0; d < kDirections; ++d)
            add(std::string(e == kDuckEggKind ? "DUCKEGG" : kEggName[e]) + "_SHELL_BURST_" + kDirectionSuffix[d],
                16, 16, {kShellBurstFrames},
                "effect kind " + std::to_string(8 + e) + ", " + kEggUse[e] + " shell blown towards the direction");
    // Each blown-up picture holds four stages as parts, and each stage is its own effect kind. The
    // kinds of one stage run across the seven groups, so the chicken (group 0) is kinds 13, 20, 27
    // and 34. A fowl has 1 + 2 + 1 + 10 = 14 frames of 16x14; an egg has 1 + 1 + 1 + 5 = 8 frames
    // of 10x9.
    for (int g = 0; g < kBlownUpGroups; ++g) {
        const bool egg = g >= 2;
        const int* stages = egg ? kEggBlownUpStages : kFowlBlownUpStages;
        add(std::string(kBlownUpName[g]) + "_BLOWN_UP", egg ? 10 : 16, egg ? 9 : 14,
            {stages[0], stages[1], stages[2], stages[3]},
            "effect kinds " + std::to_string(13 + g) + ", " + std::to_string(20 + g) + ", " +
                std::to_string(27 + g) + ", " + std::to_string(34 + g) + ": " + kBlownUpUse[g] + " blown up");
    }
    for (int k = 0; k < kPickupKinds; ++k) {
        // The superfowl and radioactive-feed pickups, kinds 43 and 44, use 24x24 frames; every
        // other pickup uses 32x32 frames.
        const bool followsOwner = k == 2 || k == 3;
        const int size = followsOwner ? 24 : 32;
        add(kPickupName[k], size, size, {kPickupFrames[k]},
            "effect kind " + std::to_string(41 + k) + ", " + kPickupUse[k]);
    }
    return all;
}

}  // namespace

const std::vector<SpritePicture>& spriteLayout()
{
    // Built on the first call only; every later call returns this same table.
    static const std::vector<SpritePicture> layout = makeLayout();
    return layout;
}

}  // namespace assetgen
