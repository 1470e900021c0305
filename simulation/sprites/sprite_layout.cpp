/*
 * Maps object and effect kinds to their picture in the sprite datafile, to the animation settings
 * that cut that picture into frames, and to hotspot offsets. It also gives the frame sizes the
 * synthetic pictures are drawn with. Object pictures are indexed by fowl group or egg run times
 * kDirectionCount, plus direction. Effect pictures are found by ranges of effect kind, and the
 * bomb and blown-up pictures hold several kinds stacked top to bottom. GroupOf looks only at the
 * super bit and the species, so a radioactive kind lands in its plain kind's group.
 */
#include "simulation/sprites/sprite_layout.h"

namespace {

// The order matters: a group's value times kDirectionCount is its offset from kFowl, matching the
// chicken, superchicken, duck, superduck runs.
enum FowlGroup { ChickenGroup, SuperchickenGroup, DuckGroup, SuperduckGroup };

FowlGroup GroupOf(ObjectKind kind)
{
    const bool super = (kind & kKindSuperBit) != 0;
    if (IsDuckSpecies(kind)) return super ? SuperduckGroup : DuckGroup;
    return super ? SuperchickenGroup : ChickenGroup;
}

// The egg's run among the egg pictures: its colour, or 4 for the duck's egg.
int EggRun(ObjectKind kind) { return IsDuckSpecies(kind) ? 4 : static_cast<int>(ColourOfEgg(kind)); }

// Blown-up group of kinds 13..19 and their later stages.
int BlownUpGroup(EffectKind kind) { return (kind - kEffectFirstBlownUp) % kBlownUpGroupCount; }
// With seven groups, the kind nine past kEffectFirstBlownUp is group 2, stage 1.
int BlownUpStage(EffectKind kind) { return (kind - kEffectFirstBlownUp) / kBlownUpGroupCount; }

} // namespace

int ObjectKindPicture(ObjectKind kind, Direction d)
{
    // An egg of colour 2 facing direction 3 is 32 + 2 * 8 + 3 = 51; the duck's egg (run 4) takes
    // 64 to 71, just below kFightCloud.
    if (IsEgg(kind)) return sprite_objects::kEggs + EggRun(kind) * kDirectionCount + d;
    return sprite_objects::kFowl + GroupOf(kind) * kDirectionCount + d;
}

const AnimParams& ObjectKindAnimation(ObjectKind kind)
{
    using namespace settings;
    // Eggs are told apart only by species here, so every chicken egg colour rolls with the same
    // settings.
    if (IsEgg(kind)) return IsDuckSpecies(kind) ? apdduckeggroll : apdchickeneggroll;
    switch (GroupOf(kind)) {
    case ChickenGroup: return apdchickenwalk;
    case SuperchickenGroup: return apdsuperchickenrun;
    case DuckGroup: return apdduckwalk;
    case SuperduckGroup: return apdsuperduckrun;
    }
    // Not reached for any FowlGroup value; it only gives every path a return.
    return apdchickenwalk;
}

const IntCoord* ObjectKindOffsets(ObjectKind kind)
{
    SpriteOffsetCreature creature = OffsetChicken;
    if (IsEgg(kind)) {
        creature = IsDuckSpecies(kind) ? OffsetDuckEgg : OffsetChickenEgg;
    } else {
        switch (GroupOf(kind)) {
        case ChickenGroup: creature = OffsetChicken; break;
        case SuperchickenGroup: creature = OffsetSuperchicken; break;
        case DuckGroup: creature = OffsetDuck; break;
        case SuperduckGroup: creature = OffsetSuperduck; break;
        }
    }
    // The row of hotspots for that creature, indexed by Direction.
    return settings::spriteoffsets[creature];
}

ObjectKind PlainKindOf(ObjectKind kind)
{
    // Clears the radioactive bit only when it is set; other bits are kept.
    return IsRadioactive(kind) ? static_cast<ObjectKind>(kind & ~kKindRadioactiveBit) : kind;
}

EffectPicture EffectKindPicture(EffectKind kind)
{
    using namespace sprite_objects;
    // Both bomb kinds share one picture, the wick on top (part 0) and the explosion below (part
    // 1).
    if (kind == kEffectBombWick || kind == kEffectBombExplosion)
        return {kBomb, {kEffectBombWick, kEffectBombExplosion}, kind - kEffectBombWick};
    // The range tests rely on the effect kinds being ordered flying, feathers, feather bursts,
    // blown-up, pickups; each kind below kEffectChickenFeathers takes the knocked-flying picture
    // at its offset.
    if (kind < kEffectChickenFeathers) return {kKnockedFlying + kind - kEffectChickenFlying, {kind}, 0};
    if (kind < kEffectChickenFeatherBurst) return {kFeathers + kind - kEffectChickenFeathers, {kind}, 0};
    // Bursts have a picture per direction, so the kind's offset is multiplied by kDirectionCount
    // to reach its direction-0 picture.
    if (kind < kEffectFirstBlownUp) return {kBursts + (kind - kEffectChickenFeatherBurst) * kDirectionCount, {kind}, 0};
    if (kind < kEffectExtraTimeChicken) {
        // All four stages of a group share one picture. For group 2 the object is 137, the parts
        // are first + 2, + 9, + 16 and + 23, and a stage-1 kind takes part 1.
        const EffectKind first = kEffectFirstBlownUp + BlownUpGroup(kind);
        return {kBlownUp + BlownUpGroup(kind),
                {first, first + kBlownUpGroupCount, first + 2 * kBlownUpGroupCount, first + 3 * kBlownUpGroupCount},
                BlownUpStage(kind)};
    }
    return {kPickups + kind - kEffectExtraTimeChicken, {kind}, 0};
}

const AnimParams& EffectKindAnimation(EffectKind kind)
{
    using namespace settings;
    // Rows are blown-up groups and columns are stages; groups 2 to 5 all use the chicken egg
    // settings.
    static const AnimParams* const kStages[kBlownUpGroupCount][kBlownUpStageCount] = {
        {&apdchickenexplodedbeingblownup, &apdchickenexplodedcovering, &apdchickenexplodedwaitingtodisintegrate,
         &apdchickenexplodeddisintegrating},
        {&apdduckexplodedbeingblownup, &apdduckexplodedcovering, &apdduckexplodedwaitingtodisintegrate,
         &apdduckexplodeddisintegrating},
        {&apdchickeneggexplodedbeingblownup, &apdchickeneggexplodedcovering,
         &apdchickeneggexplodedwaitingtodisintegrate, &apdchickeneggexplodeddisintegrating},
        {&apdchickeneggexplodedbeingblownup, &apdchickeneggexplodedcovering,
         &apdchickeneggexplodedwaitingtodisintegrate, &apdchickeneggexplodeddisintegrating},
        {&apdchickeneggexplodedbeingblownup, &apdchickeneggexplodedcovering,
         &apdchickeneggexplodedwaitingtodisintegrate, &apdchickeneggexplodeddisintegrating},
        {&apdchickeneggexplodedbeingblownup, &apdchickeneggexplodedcovering,
         &apdchickeneggexplodedwaitingtodisintegrate, &apdchickeneggexplodeddisintegrating},
        {&apdduckeggexplodedbeingblownup, &apdduckeggexplodedcovering, &apdduckeggexplodedwaitingtodisintegrate,
         &apdduckeggexplodeddisintegrating},
    };
    // One frame, for the knocked-flying pictures and any kind without settings of its own.
    static const AnimParams kSingleFrame{1, 1};
    switch (kind) {
    case kEffectBombWick: return apdbombexplosionwick;
    case kEffectBombExplosion: return apdbombexplosion;
    case kEffectChickenFlying:
    case kEffectChickenFlying + 1: return kSingleFrame;
    case kEffectChickenFeathers: return apdchickenfeathersdefeatedbysuperfowl;
    case kEffectChickenFeathers + 1: return apdduckfeathersdefeatedbysuperfowl;
    case kEffectChickenFeatherBurst: return apdchickenfeathersexplosion;
    case kEffectChickenFeatherBurst + 1: return apdduckfeathersexplosion;
    case kEffectDuckEggShellBurst: return apdduckeggeggshellexplosion;
    case kEffectExtraTimeChicken: return apdextratimepickupchicken;
    case kEffectExtraTimeChicken + 1: return apdextratimepickupduck;
    case kEffectSuperPickup: return apdsuperpickup;
    case kEffectRadioactivePickup: return apdradioactivepickup;
    case kEffectMinimumSpeedPickup: return apdincreaseminimumselectablespeedpickup;
    default: break;
    }
    // Chicken egg shell bursts are the kinds below the duck's egg shell burst, which the switch
    // has already taken.
    if (kind >= kEffectFirstEggShellBurst && kind < kEffectDuckEggShellBurst) return apdchickeneggeggshellexplosion;
    if (kind >= kEffectFirstBlownUp && kind < kEffectExtraTimeChicken)
        return *kStages[BlownUpGroup(kind)][BlownUpStage(kind)];
    if (kind >= kEffectFirstKeyChicken && kind < kEffectFirstKeyDuck) return apdkeypickupchicken;
    if (kind >= kEffectFirstKeyDuck && kind < kEffectMinimumSpeedPickup) return apdkeypickupduck;
    return kSingleFrame;
}

// Widths and heights in pixels of one frame; the picture itself is this height times its frame
// count.
FrameSize DrawnFrameSize(int object)
{
    using namespace sprite_objects;
    // Fowl pictures are 11 high, and their width depends on where the direction falls against
    // DirLeft and DirUp: 12 below DirLeft, 14 below DirUp, otherwise 10.
    if (object < kEggs) {
        const int d = object % kDirectionCount;
        return {d < DirLeft ? 12 : (d < DirUp ? 14 : 10), 11};
    }
    if (object < kFightCloud) return {8, 7};
    if (object == kFightCloud) return {14, 11};
    if (object == kDestroyed) return {10, 10};
    if (object == kBomb) return {32, 32};
    if (object < kFeathers) return {14, 11};
    if (object < kBursts) return {20, 20};
    // The first two burst kinds, eight directions each, are 24 by 24; the later bursts are 16 by
    // 16.
    if (object < kBursts + 2 * kDirectionCount) return {24, 24};
    if (object < kBlownUp) return {16, 16};
    // The first two blown-up groups (chicken and duck) are 16 by 14; the egg groups after them are
    // 10 by 9.
    if (object < kBlownUp + 2) return {16, 14};
    if (object < kPickups) return {10, 9};
    // Among the pickups, the third and fourth are 24 by 24 and the others 32 by 32.
    if (object == kPickups + 2 || object == kPickups + 3) return {24, 24};
    return {32, 32};
}
