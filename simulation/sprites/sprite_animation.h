// How an object's picture follows it: frame stepping, the drawn direction
// chosen from its motion, and the hotspot that ties the frame's top-left
// corner (the object's x, y) to its point on the path.
#pragma once

#include "simulation/sprites/animation_sets.h"
#include "simulation/objects/game_object.h"

// These few run for every object on every path step: they live here so
// that the movement code can inline them.

// The hotspot of the object's drawn direction.
inline Fixed HotspotX(const GameObject& object)
{
    return object.animation ? object.animation->hotspotX[static_cast<std::size_t>(IsDirection(object.direction) ? object.direction : DirDown)]
                            : 0;
}
inline Fixed HotspotY(const GameObject& object)
{
    return object.animation ? object.animation->hotspotY[static_cast<std::size_t>(IsDirection(object.direction) ? object.direction : DirDown)]
                            : 0;
}
// The object's point on its path: x, y plus the hotspot.
inline Fixed PathPointX(const GameObject& object) { return object.x + HotspotX(object); }
inline Fixed PathPointY(const GameObject& object) { return object.y + HotspotY(object); }

// Recomputes the pixel position and frame size after x, y or the frames changed.
inline void RefreshPixels(GameObject& object)
{
    object.pixelX = object.x >> 16;
    object.pixelY = object.y >> 16;
    object.frameWidth = object.frameSet ? object.frameSet->width : 0;
    object.frameHeight = object.frameSet ? object.frameSet->height : 0;
}
// Shows the object in direction d, keeping its path point where it is.
void SetDrawnDirection(GameObject& object, Direction d);
// Gives a fresh object its kind's set and direction d; x, y must hold the
// path point, from which the hotspot is then subtracted.
void StartAnimation(GameObject& object, const SpriteData& sprites, ObjectKind kind, Direction d);

// One animation step (a moving object takes one per path step).
inline void advanceFrame(GameObject& object)
{
    if (!object.animation) return;
    if (--object.frameCountdown > 0) return;
    object.frameCountdown = static_cast<std::int32_t>(object.animation->ticksPerFrame);
    object.frame = (object.frame + 1) % object.animation->frameCount;
}
// One step of the fight cloud a Fighting object is drawn as.
void advanceFightCloud(GameObject& object, const SpriteData& sprites);
// Restarts the fight cloud at its first frame.
void startFightCloud(GameObject& object, const SpriteData& sprites);
// Picks the drawn direction from the move of the path point since it was at
// (oldX, oldY), made with `steps` path steps. Comparing path points keeps a
// change of hotspot within the tick out of the motion.
void chooseDirection(GameObject& object, Fixed oldX, Fixed oldY, int steps);
// The direction a move of (dx, dy) in `steps` steps is drawn in.
Direction DrawnDirectionOf(Fixed dx, Fixed dy, int steps);
// Changes the object's kind and picture keeping its path point on screen.
void setObjectKind(GameObject& object, ObjectKind kind, const SpriteData& sprites);

// The frame the object shows now (empty when it has no frames).
SpriteFrame CurrentFrame(const GameObject& object);
