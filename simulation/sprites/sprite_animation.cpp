#include "simulation/sprites/sprite_animation.h"

#include <algorithm>

#include "ground/settings/settings.h"
#include "simulation/objects/object_list.h"

namespace {

std::size_t Index(Direction d) { return static_cast<std::size_t>(IsDirection(d) ? d : DirDown); }

// Every kind and direction has a strip once sprites are built; a missing one
// reads as a zero-sized frame rather than a crash.
const FrameStrip* StripOf(const ObjectAnimationSet* set, Direction d)
{
    return set ? set->directions[Index(d)] : nullptr;
}

} // namespace

void SetDrawnDirection(GameObject& object, Direction d)
{
    object.x += HotspotX(object);
    object.y += HotspotY(object);
    object.direction = IsDirection(d) ? d : DirDown;
    object.frameSet = StripOf(object.animation, object.direction);
    object.x -= HotspotX(object);
    object.y -= HotspotY(object);
    RefreshPixels(object);
}

void StartAnimation(GameObject& object, const SpriteData& sprites, ObjectKind kind, Direction d)
{
    object.kind = kind;
    object.animation = &sprites.kinds[kind];
    object.direction = IsDirection(d) ? d : DirDown;
    object.frameSet = StripOf(object.animation, object.direction);
    object.frame = 0;
    object.frameCountdown = static_cast<std::int32_t>(object.animation->ticksPerFrame);
    object.x -= HotspotX(object);
    object.y -= HotspotY(object);
    RefreshPixels(object);
}

void startFightCloud(GameObject& object, const SpriteData& sprites)
{
    object.frame = 0;
    object.frameCountdown = static_cast<std::int32_t>(sprites.fightCloudTicksPerFrame);
}

void advanceFightCloud(GameObject& object, const SpriteData& sprites)
{
    if (--object.frameCountdown > 0) return;
    object.frameCountdown = static_cast<std::int32_t>(sprites.fightCloudTicksPerFrame);
    object.frame = (object.frame + 1) % sprites.fightCloudFrameCount;
}

Direction DrawnDirectionOf(Fixed dx, Fixed dy, int steps)
{
    // A shift of 32 or more would be undefined; by then every move is tiny.
    const std::uint32_t shift = std::min<std::uint32_t>(
        settings::diagonalanimationthreshhold + static_cast<std::uint32_t>(std::max(steps, 0)) / 2, 31);
    const std::int32_t qx = dx >> shift;
    const std::int32_t qy = dy >> shift;
    // Columns: qx > 0, qx in {-1, 0}, qx <= -2. A small leftward move
    // shifts to -1, so only -2 and beyond count as leftward.
    static constexpr Direction kTable[3][3] = {
        {DirDownRight, DirDown, DirDownLeft}, // qy > 0
        {DirRight, DirDown, DirLeft},         // qy in {-1, 0}
        {DirUpRight, DirUp, DirUpLeft},       // qy <= -2
    };
    const int column = qx > 0 ? 0 : (qx >= -1 ? 1 : 2);
    const int row = qy > 0 ? 0 : (qy >= -1 ? 1 : 2);
    return kTable[row][column];
}

void chooseDirection(GameObject& object, Fixed oldX, Fixed oldY, int steps)
{
    const Direction d = DrawnDirectionOf(PathPointX(object) - oldX, PathPointY(object) - oldY, steps);
    if (d != object.direction) SetDrawnDirection(object, d);
}

void setObjectKind(GameObject& object, ObjectKind kind, const SpriteData& sprites)
{
    if (!IsValidKind(kind)) return;
    object.x += HotspotX(object);
    object.y += HotspotY(object);
    object.kind = kind;
    object.animation = &sprites.kinds[kind];
    object.frameSet = StripOf(object.animation, object.direction);
    // Kinds differ in frame count (a walk of 12, a run of 4).
    object.frame %= object.animation->frameCount;
    object.frameCountdown = std::min(object.frameCountdown, static_cast<std::int32_t>(object.animation->ticksPerFrame));
    object.x -= HotspotX(object);
    object.y -= HotspotY(object);
    RefreshPixels(object);
    // A new species changes who can fight it in the squares it is listed in.
    ListRecount(object.ownLink);
    for (ObjectLink& link : object.overlapLinks) ListRecount(link);
}

SpriteFrame CurrentFrame(const GameObject& object)
{
    if (!object.frameSet || object.frameSet->frames.empty()) return {};
    return object.frameSet->frames[object.frame % object.frameSet->frames.size()];
}
