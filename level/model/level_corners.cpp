/*
 * Keeps the corner flags, one bit per diagonal corner (directions 0 to 3), consistent. A diagonal
 * pipe joins a square and its diagonal neighbour, and each of the two holds a bit at the corner
 * where they touch. The other diagonal through the same point joins the two remaining squares of
 * the 2x2 block. A set bit marks its diagonal as lying underneath. Placing and removing openings
 * flip both halves of both diagonals together. Toggling flips all four bits. Repair clears bits
 * with no crossing pipe or pointing off the level, and settles halves that disagree.
 */
#include "level/model/level_corners.h"

#include <algorithm>

namespace {

// One square's end of a diagonal pipe at a corner.
struct Half {
    int x;
    int y;
    Direction corner;
};

struct Diagonal {
    Half a;
    Half b;
};

Direction CornerTowards(int dx, int dy)
{
    // A zero step counts as right or down; e.g. (-1, -1) gives DirUpLeft and (1, 1) gives
    // DirDownRight.
    return dy < 0 ? (dx < 0 ? DirUpLeft : DirUpRight) : (dx < 0 ? DirDownLeft : DirDownRight);
}

// The diagonal of square (x, y) through its corner n.
Diagonal OwnDiagonal(int x, int y, Direction n)
{
    const DirectionStep s = StepOf(n);
    return {{x, y, n}, {x + s.dx, y + s.dy, Opposite(n)}};
}

// The other diagonal through the same corner point.
Diagonal CrossingDiagonal(int x, int y, Direction n)
{
    const DirectionStep s = StepOf(n);
    // E.g. for step (+1, +1) at (2, 2), the halves are (3, 2) at its down-left corner and (2, 3)
    // at its up-right corner.
    return {{x + s.dx, y, CornerTowards(-s.dx, s.dy)}, {x, y + s.dy, CornerTowards(s.dx, -s.dy)}};
}

bool HasOpening(const Level& level, const Half& h)
{
    const LevelSquare* square = level.SquareAt(h.x, h.y);
    // Squares outside the level have no openings.
    return square && (SquareExits(*square) & DirectionBit(h.corner));
}

bool HoldsDeadEnd(const Level& level, const Half& h)
{
    const LevelSquare* square = level.SquareAt(h.x, h.y);
    return square && SquareHoldsTile(*square, kDeadEnd);
}

bool HasPipe(const Level& level, const Diagonal& d) { return HasOpening(level, d.a) && HasOpening(level, d.b); }

bool FormsPair(const Level& level, const Diagonal& d)
{
    // Both ends must open at the corner, and a pipe whose two ends both hold dead ends does not
    // count.
    return HasPipe(level, d) && !(HoldsDeadEnd(level, d.a) && HoldsDeadEnd(level, d.b));
}

bool BitSet(const Level& level, const Half& h)
{
    const LevelSquare* square = level.SquareAt(h.x, h.y);
    return square && (square->corners & DirectionBit(h.corner));
}

void SetBit(Level& level, const Half& h, bool on)
{
    LevelSquare* square = level.SquareAt(h.x, h.y);
    if (!square) return;
    const CornerFlags before = square->corners;
    square->corners = on ? (before | DirectionBit(h.corner)) : (before & ~DirectionBit(h.corner));
    // The redraw mark is set only when the bit actually changed.
    if (square->corners != before) square->redraw = -1;
}

// Marks diagonal d as lying underneath (on) or on top (off).
void SetBits(Level& level, const Diagonal& d, bool on)
{
    SetBit(level, d.a, on);
    SetBit(level, d.b, on);
}

void RepairSquare(Level& level, int x, int y)
{
    for (Direction n = 0; n < 4; ++n) {
        // Only set bits are examined.
        if (!(level.Square(x, y).corners & DirectionBit(n))) continue;
        const Diagonal own = OwnDiagonal(x, y, n);
        const Diagonal crossing = CrossingDiagonal(x, y, n);
        // A bit pointing off the level, or with no crossing pipe behind it, is cleared on this
        // half only.
        if (!level.Contains(own.b.x, own.b.y) || !HasPipe(level, crossing)) {
            SetBit(level, own.a, false);
            continue;
        }
        // When the partner half opens but has no bit, the two halves disagree; the own diagonal is
        // put on top and the crossing one underneath.
        if (HasOpening(level, own.b) && !BitSet(level, own.b) &&
            !(HoldsDeadEnd(level, own.a) && HoldsDeadEnd(level, own.b))) {
            SetBits(level, own, false);
            SetBits(level, crossing, true);
        }
    }
}

} // namespace

void CornersAfterPlacing(Level& level, int x, int y, ExitMask added)
{
    for (Direction n = 0; n < 4; ++n) {
        // Only the four diagonal corners can form pairs.
        if (!(added & DirectionBit(n))) continue;
        const Diagonal own = OwnDiagonal(x, y, n);
        if (!FormsPair(level, own)) continue;
        // The new pair goes on top, and the crossing halves are marked underneath whether or not a
        // pipe crosses there.
        SetBits(level, own, false);
        SetBits(level, CrossingDiagonal(x, y, n), true);
    }
}

void CornersAfterRemoving(Level& level, int x, int y, ExitMask removed)
{
    for (Direction n = 0; n < 4; ++n) {
        if (!(removed & DirectionBit(n))) continue;
        const Diagonal own = OwnDiagonal(x, y, n);
        // With no opening at the far end, no pair was lost, so nothing changes.
        if (!HasOpening(level, own.b)) continue;
        const Diagonal crossing = CrossingDiagonal(x, y, n);
        // The crossing pipe comes to the top; the remaining own half is marked underneath only if
        // the crossing really forms a pair.
        SetBits(level, crossing, false);
        if (FormsPair(level, crossing)) SetBits(level, own, true);
    }
}

CornerFlags CrossingCorners(const Level& level, int x, int y)
{
    CornerFlags mask = 0;
    if (!level.Contains(x, y)) return 0;
    for (Direction n = 0; n < 4; ++n)
        if (FormsPair(level, OwnDiagonal(x, y, n)) && FormsPair(level, CrossingDiagonal(x, y, n)))
            mask |= DirectionBit(n);
    return mask;
}

CornerFlags CoveredCorners(const Level& level, int x, int y)
{
    CornerFlags mask = 0;
    if (!level.Contains(x, y)) return 0;
    for (Direction n = 0; n < 4; ++n) {
        const Diagonal own = OwnDiagonal(x, y, n);
        if (level.Contains(own.b.x, own.b.y) && FormsPair(level, CrossingDiagonal(x, y, n))) mask |= DirectionBit(n);
    }
    return mask;
}

CornerFlags ToggleCorners(Level& level, int x, int y, CornerFlags mask)
{
    // Only corners where both diagonals form pairs are toggled; any other bits in mask are
    // ignored.
    const CornerFlags toggled = mask & CrossingCorners(level, x, y);
    for (Direction n = 0; n < 4; ++n) {
        if (!(toggled & DirectionBit(n))) continue;
        const Diagonal own = OwnDiagonal(x, y, n);
        const Diagonal crossing = CrossingDiagonal(x, y, n);
        // All four halves flip together, so the two squares of each diagonal keep agreeing.
        for (const Half& h : {own.a, own.b, crossing.a, crossing.b}) SetBit(level, h, !BitSet(level, h));
    }
    return toggled;
}

void RepairCornersIn(Level& level, int x0, int y0, int x1, int y1)
{
    if (!level.HasGrid()) return;
    const int right = static_cast<int>(level.width) - 1;
    const int bottom = static_cast<int>(level.height) - 1;
    // The rectangle is clipped to the grid; an inverted rectangle repairs nothing.
    for (int y = std::max(y0, 0); y <= std::min(y1, bottom); ++y)
        for (int x = std::max(x0, 0); x <= std::min(x1, right); ++x) RepairSquare(level, x, y);
}

void RepairCorners(Level& level)
{
    RepairCornersIn(level, 0, 0, static_cast<int>(level.width) - 1, static_cast<int>(level.height) - 1);
}

void ClearOutsideCornerBits(Level& level)
{
    if (!level.HasGrid()) return;
    for (int y = 0; y < static_cast<int>(level.height); ++y)
        for (int x = 0; x < static_cast<int>(level.width); ++x)
            for (Direction n = 0; n < 4; ++n) {
                const Diagonal own = OwnDiagonal(x, y, n);
                // Only the own half is touched; the far square would lie outside.
                if (!level.Contains(own.b.x, own.b.y)) SetBit(level, own.a, false);
            }
}

CornerFlags MapCornerFlags(const DirectionMap& map, CornerFlags corners)
{
    // Bits outside kCornerBits are dropped both before and after mapping.
    return MapExitMask(map, corners & kCornerBits) & kCornerBits;
}
