// Obstacles a square can carry, and the ObjectIndex numbering the
// construction set uses for everything it places (tiles, then obstacles).
#pragma once

#include <cstdint>

#include "level/tiles/directions.h"

using ObstacleCode = std::uint32_t;
using ObjectIndex = std::int32_t;

constexpr ObstacleCode kNoObstacle = 0;
constexpr ObstacleCode kFirstArrow = 1;         // 1..8: only objects heading code-1 pass
constexpr ObstacleCode kFirstSplitterArrow = 9; // 9..16: a splitter's direction
constexpr ObstacleCode kBomb = 17;
constexpr ObstacleCode kRadioactiveFeed = 18;
constexpr ObstacleCode kSuperfowlPickup = 19;
constexpr ObstacleCode kExtraTime = 20;
constexpr ObstacleCode kMinimumSpeedUp = 21;
constexpr ObstacleCode kFirstKey = 22;          // 22..25: green, red, blue, yellow
constexpr ObstacleCode kFirstEggColour = 26;    // 26..29: an uncoloured nest's colour
constexpr ObstacleCode kFirstDuck = 30;         // 30..37: a duck facing code-30
constexpr ObstacleCode kLastObstacle = 37;
constexpr int kObstacleCount = 37;

constexpr ObjectIndex kFirstObstacleObject = 159;
constexpr ObjectIndex kLastObject = 195;

constexpr bool IsObstacle(ObstacleCode o) { return o >= 1 && o <= kLastObstacle; }
constexpr bool IsArrow(ObstacleCode o) { return o >= kFirstArrow && o < kFirstSplitterArrow; }
constexpr bool IsSplitterArrow(ObstacleCode o) { return o >= kFirstSplitterArrow && o < kBomb; }
constexpr bool IsKey(ObstacleCode o) { return o >= kFirstKey && o < kFirstEggColour; }
constexpr bool IsEggColour(ObstacleCode o) { return o >= kFirstEggColour && o < kFirstDuck; }
constexpr bool IsDuck(ObstacleCode o) { return o >= kFirstDuck && o <= kLastObstacle; }

// The direction an arrow, splitter-arrow or duck points in, else NoDirection.
constexpr Direction ObstacleDirection(ObstacleCode o)
{
    if (IsArrow(o)) return static_cast<Direction>(o - kFirstArrow);
    if (IsSplitterArrow(o)) return static_cast<Direction>(o - kFirstSplitterArrow);
    if (IsDuck(o)) return static_cast<Direction>(o - kFirstDuck);
    return NoDirection;
}
// The same kind of obstacle pointing in d (d must be a Direction).
constexpr ObstacleCode WithDirection(ObstacleCode o, Direction d)
{
    if (IsArrow(o)) return kFirstArrow + static_cast<ObstacleCode>(d);
    if (IsSplitterArrow(o)) return kFirstSplitterArrow + static_cast<ObstacleCode>(d);
    if (IsDuck(o)) return kFirstDuck + static_cast<ObstacleCode>(d);
    return o;
}

constexpr ObjectIndex ObjectOfObstacle(ObstacleCode o) { return static_cast<ObjectIndex>(o) + 158; }
constexpr ObstacleCode ObstacleOfObject(ObjectIndex i) { return static_cast<ObstacleCode>(i - 158); }
