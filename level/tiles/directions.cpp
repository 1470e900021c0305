/*
 * Table-driven helpers over the direction numbering. Maps are applied bit by bit to exit masks or
 * composed into new maps, and the step and edge-point tables are indexed by direction, with
 * out-of-range input giving zero values.
 */
#include "level/tiles/directions.h"

ExitMask MapExitMask(const DirectionMap& map, ExitMask mask)
{
    ExitMask out = 0;
    for (Direction d = 0; d < kDirectionCount; ++d)
        if (mask & DirectionBit(d)) out |= DirectionBit(map[static_cast<std::size_t>(d)]);
    return out;
}

DirectionMap ComposeMaps(const DirectionMap& first, const DirectionMap& second)
{
    DirectionMap out{};
    // Each entry applies first and then second. For example, composing kTurnClockwise with itself
    // sends DirUp to 1 and then to 5, which is DirRight.
    for (std::size_t d = 0; d < out.size(); ++d) out[d] = MapDirection(second, first[d]);
    return out;
}

Direction VerticalComponent(Direction d)
{
    switch (d) {
    case DirUpLeft:
    case DirUpRight:
    case DirUp: return DirUp;
    case DirDownLeft:
    case DirDownRight:
    case DirDown: return DirDown;
    default: return NoDirection;
    }
}

Direction HorizontalComponent(Direction d)
{
    switch (d) {
    case DirUpLeft:
    case DirDownLeft:
    case DirLeft: return DirLeft;
    case DirUpRight:
    case DirDownRight:
    case DirRight: return DirRight;
    default: return NoDirection;
    }
}

DirectionStep StepOf(Direction d)
{
    // Each step is (dx, dy) with y growing downward, as DirUp's (0, -1) shows.
    static constexpr DirectionStep kSteps[kDirectionCount] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1},
                                                              {-1, 0},  {1, 0},  {0, -1}, {0, 1}};
    return IsDirection(d) ? kSteps[d] : DirectionStep{0, 0};
}

namespace {

constexpr FixedPoint2 kEdgePoints[kDirectionCount] = {
    {kEdgeLow, kEdgeLow},    {kEdgeHigh, kEdgeLow},    {kEdgeLow, kEdgeHigh},   {kEdgeHigh, kEdgeHigh},
    {kEdgeLow, kEdgeMiddle}, {kEdgeHigh, kEdgeMiddle}, {kEdgeMiddle, kEdgeLow}, {kEdgeMiddle, kEdgeHigh}};

} // namespace

FixedPoint2 EdgePoint(Direction d) { return IsDirection(d) ? kEdgePoints[d] : FixedPoint2{0, 0}; }

