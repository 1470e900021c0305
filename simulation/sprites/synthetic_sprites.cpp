/*
 * Draws every datafile picture in memory as a column of filled ellipses, one per frame. The
 * pictures are sized by DrawnFrameSize and counted by the same animation settings the builder cuts
 * with. They are then handed to BuildSpriteData. Each bitmap goes into the set's ownedBitmaps as
 * soon as it exists.
 */
#include "simulation/sprites/synthetic_sprites.h"

#include <allegro.h>
#include <new>
#include <vector>

#include "simulation/sprites/sprite_builder.h"
#include "simulation/sprites/sprite_layout.h"

namespace {

constexpr int kBodyColour = 1;

// Plain kind of fowl picture group g: chicken, superchicken, duck, superduck.
ObjectKind FowlKindOfGroup(int group)
{
    // Group 3 gives the super and duck bits together (superduck); group 1 gives only the super bit
    // (superchicken).
    return static_cast<ObjectKind>((group % 2 ? kKindSuperBit : 0) | (group / 2 ? kKindDuckBit : 0));
}

// Frames each picture is drawn with: the current settings, so that cutting
// gives the documented frame sizes.
std::uint32_t FramesOf(int object)
{
    using namespace sprite_objects;
    if (object < kEggs) return UsableFrameCount(ObjectKindAnimation(FowlKindOfGroup(object / kDirectionCount)).frames);
    if (object < kFightCloud) {
        // The duck's egg run follows the kEggColourCount coloured egg runs.
        const bool duckEgg = object >= kEggs + kEggColourCount * kDirectionCount;
        return UsableFrameCount(ObjectKindAnimation(duckEgg ? kDuckEgg : kFirstChickenEgg).frames);
    }
    if (object == kFightCloud) return UsableFrameCount(settings::apdfightcloud.frames);
    if (object == kDestroyed) return 1;
    // Finds the effect kind whose picture covers this object. Stacked parts add their frames, so
    // the bomb picture holds the wick's frames plus the explosion's.
    for (EffectKind k = 0; k < kEffectKindCount; ++k) {
        const EffectPicture picture = EffectKindPicture(k);
        const int span = HasPicturePerDirection(k) ? kDirectionCount : 1;
        if (object < picture.object || object >= picture.object + span) continue;
        std::uint32_t total = 0;
        for (EffectKind part : picture.parts) total += UsableFrameCount(EffectKindAnimation(part).frames);
        return total;
    }
    return 1;
}

BITMAP* DrawPicture(int object)
{
    const FrameSize size = DrawnFrameSize(object);
    const int frames = static_cast<int>(FramesOf(object));
    // An 8-bit picture with the frames stacked, so three 8 by 7 egg frames make an 8 by 21 bitmap.
    BITMAP* picture = create_bitmap_ex(8, size.width, size.height * frames);
    if (!picture) return nullptr;
    clear_to_color(picture, 0);
    // A width of 12 gives rx 5, so the ellipse spans columns 0 to 10 and stays inside the frame.
    const int rx = (size.width - 1) / 2;
    const int ry = (size.height - 1) / 2;
    for (int f = 0; f < frames; ++f) ellipsefill(picture, rx, f * size.height + ry, rx, ry, kBodyColour);
    return picture;
}

} // namespace

ResultCode BuildSyntheticSprites(SpriteData* sprites)
{
    if (!sprites) return ERR_SANITY;
    std::vector<BITMAP*> pictures;
    try {
        for (int i = 0; i < sprite_objects::kCount; ++i) {
            BITMAP* picture = DrawPicture(i);
            // Pictures drawn before the failure stay in ownedBitmaps.
            if (!picture) return ERR_GENERAL;
            // Owned from the start, so a failure below frees it too.
            sprites->ownedBitmaps.push_back(picture);
            pictures.push_back(picture);
        }
    } catch (const std::bad_alloc&) {
        return ERR_NO_MEMORY;
    }
    // Any error from cutting is returned as it stands, with the drawn pictures still held by the
    // set.
    return BuildSpriteData(pictures, sprites);
}
