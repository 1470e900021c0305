// The eight directions of a square (its four corners and four edge middles),
// the masks of openings built from them, and the fixed maps that mirror and
// turn them. The numbering is stored in level files, so it never changes.
#pragma once

#include <array>
#include <cstdint>

using Direction = std::int32_t;
using ExitMask = std::uint32_t;

constexpr Direction DirUpLeft = 0;
constexpr Direction DirUpRight = 1;
constexpr Direction DirDownLeft = 2;
constexpr Direction DirDownRight = 3;
constexpr Direction DirLeft = 4;
constexpr Direction DirRight = 5;
constexpr Direction DirUp = 6;
constexpr Direction DirDown = 7;
constexpr Direction NoDirection = 127;
constexpr int kDirectionCount = 8;

constexpr bool IsDirection(Direction d) { return d >= 0 && d < kDirectionCount; }
constexpr ExitMask DirectionBit(Direction d) { return IsDirection(d) ? (1u << d) : 0u; }

// Openings that would lead off the level along each edge.
constexpr ExitMask kTopSideMask = 0x43;
constexpr ExitMask kBottomSideMask = 0x8C;
constexpr ExitMask kLeftSideMask = 0x15;
constexpr ExitMask kRightSideMask = 0x2A;
// The four corners of a square; the edge middles are the high nibble.
constexpr ExitMask kDiagonalMask = 0x0F;

using DirectionMap = std::array<Direction, kDirectionCount>;

constexpr DirectionMap kOpposite = {3, 2, 1, 0, 5, 4, 7, 6};
constexpr DirectionMap kMirrorLeftRight = {1, 0, 3, 2, 5, 4, 6, 7};
constexpr DirectionMap kMirrorTopBottom = {2, 3, 0, 1, 4, 5, 7, 6};
constexpr DirectionMap kTurnAnticlockwise = {4, 6, 7, 5, 2, 1, 0, 3};
constexpr DirectionMap kTurnClockwise = {6, 5, 4, 7, 0, 3, 1, 2};

// NoDirection (or anything else outside 0..7) maps to NoDirection.
constexpr Direction MapDirection(const DirectionMap& map, Direction d)
{
    return IsDirection(d) ? map[static_cast<std::size_t>(d)] : NoDirection;
}
constexpr Direction Opposite(Direction d) { return MapDirection(kOpposite, d); }

// Bit n of the input sets bit map[n] of the result.
ExitMask MapExitMask(const DirectionMap& map, ExitMask mask);
// The same map applied twice (a quarter turn from two 45-degree turns).
DirectionMap ComposeMaps(const DirectionMap& first, const DirectionMap& second);

// DirUp or DirDown for directions with an upward or downward part, else NoDirection.
Direction VerticalComponent(Direction d);
// DirLeft or DirRight likewise.
Direction HorizontalComponent(Direction d);

struct DirectionStep {
    int dx;
    int dy;
};
// (0, 0) for NoDirection.
DirectionStep StepOf(Direction d);

// Points inside a square are 16.16 fixed point from its top-left corner.
constexpr std::int32_t kEdgeLow = 0;
constexpr std::int32_t kEdgeMiddle = 0x000FFFFF;
constexpr std::int32_t kEdgeHigh = 0x001FFFFF;

struct FixedPoint2 {
    std::int32_t x;
    std::int32_t y;
    bool operator==(const FixedPoint2&) const = default;
};
// The point on the square's border in direction d; (0, 0) for NoDirection.
FixedPoint2 EdgePoint(Direction d);
// The direction whose edge point p is, or NoDirection. Inline: moving
// objects ask it every tick.
constexpr Direction DirectionOfEdgePoint(FixedPoint2 p)
{
    constexpr auto Place = [](std::int32_t v) { return v == kEdgeLow ? 0 : v == kEdgeMiddle ? 1 : v == kEdgeHigh ? 2 : 3; };
    // [y place][x place]; the middle is no edge point.
    constexpr Direction kByPlace[3][3] = {
        {DirUpLeft, DirUp, DirUpRight}, {DirLeft, NoDirection, DirRight}, {DirDownLeft, DirDown, DirDownRight}};
    const int px = Place(p.x);
    const int py = Place(p.y);
    return px < 3 && py < 3 ? kByPlace[py][px] : NoDirection;
}
