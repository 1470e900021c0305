/*
 * Chooses, for each game object and effect, which bitmap shows it and where, and draws it as a
 * transparent sprite. PictureOf makes the single choice that DrawObjectList uses for every listed
 * object. DrawEffect works from the effect's 16.16 fixed-point position and reports the rectangle
 * it covered.
 */
#include "screens/game/object_drawing.h"

#include <allegro.h>

#include "ground/rect.h"
#include "simulation/effects/effect_sprite.h"
#include "simulation/objects/object_list.h"
#include "simulation/sprites/sprite_animation.h"

namespace {

BITMAP* FrameOf(const FrameStrip* strip, std::uint32_t frame)
{
    if (!strip || strip->frames.empty()) return nullptr;
    // The frame number wraps, so frame 7 of a 3-frame strip shows frame 1. A null or empty strip
    // gives no picture.
    return strip->frames[frame % strip->frames.size()].picture;
}

} // namespace

ObjectPicture PictureOf(const GameObject& object, const SpriteData& sprites)
{
    // Unused slots and incubating eggs show nothing.
    if (!object.inUse() || object.activity == Incubating) return {};
    if (object.phase == PhaseDoomed) {
        BITMAP* skull = FrameOf(sprites.destroyed, 0);
        if (!skull) return {};
        // Centred on the creature, standing where it stood.
        return {skull, object.pixelX + (object.frameWidth - skull->w) / 2,
                object.pixelY + object.frameHeight - skull->h};
    }
    if (object.activity == Fighting) {
        BITMAP* cloud = FrameOf(sprites.fightCloud, object.frame);
        if (!cloud) return {};
        // The cloud is as wide as a fowl seen from the side: centred on
        // narrower frames, feet on the same row.
        return {cloud, object.pixelX + (object.frameWidth - cloud->w) / 2,
                object.pixelY + object.frameHeight - cloud->h};
    }
    return {CurrentFrame(object).picture, object.pixelX, object.pixelY};
}

void DrawObjectList(BITMAP* target, const ObjectList& list, const SpriteData& sprites)
{
    ForEachListed(list, [&](const GameObject& object) {
        const ObjectPicture shown = PictureOf(object, sprites);
        if (shown.picture) draw_sprite(target, shown.picture, shown.x, shown.y);
        // Returning true keeps the walk going to the end of the list.
        return true;
    });
}

Rect DrawEffect(BITMAP* target, const EffectSprite& effect)
{
    if (!effect.inUse()) return {};
    BITMAP* picture = FrameOf(effect.frames, effect.frame);
    if (!picture) return {};
    // Dropping the 16 fraction bits gives whole pixels: 0x00128000 gives 18.
    const int x = effect.x >> 16, y = effect.y >> 16;
    draw_sprite(target, picture, x, y);
    // The rectangle tells the caller which part of the picture changed.
    return {x, y, picture->w, picture->h};
}
