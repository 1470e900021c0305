/*
 * Builds the shared movement paths of the pipe tiles as 16.16 fixed-point positions.
 * BuildPipePaths first fills every slot with end markers, then samples each ordinary pipe's route
 * once per entry edge. Straight pipes get even quarter-pixel steps, which also produce the centre
 * and turn-back paths of their entry edges. Bends get quadratic curves whose pull comes from the
 * curve settings. A final pass turns every slot's absolute positions into steps, so it must run
 * after all slots are filled, and only once.
 */
#include "level/tiles/pipe_paths.h"

#include <limits>

#include "ground/settings/settings.h"

namespace {

constexpr int kSamples = 128;
// 128 samples of a quarter pixel (0x4000 in 16.16) add up to 0x200000, which is 32 pixels, the
// width of a square.
constexpr std::int32_t kQuarterPixel = 0x4000;

// Below 1/16 a bend would swing hundreds of pixels out of its square, and
// from 1/64 down its points no longer fit in 32 bits.
constexpr std::int32_t kMinCurveDivisor = 0x1000;

// L = 32 pixels / divisor. A divisor below the smallest sane one (a broken
// settings file) takes the built-in one rather than dividing by zero or
// overflowing.
std::int64_t CurveLength(std::int32_t divisor, std::int32_t fallback)
{
    if (divisor < kMinCurveDivisor) divisor = fallback;
    // Dividing 32 shifted left by 32 by a 16.16 divisor leaves 32/divisor in 16.16. The orthogonal
    // fallback 0x28000 (2.5) gives 838860, about 12.8 pixels. The 0x1000 floor caps the result at
    // 512 pixels.
    return (static_cast<std::int64_t>(32) << 32) / divisor;
}

std::int64_t BendLength(Direction a, Direction b)
{
    // Side and corner edges each pick their own setting, and side and corner are chosen by kind,
    // so BendLength(a, b) equals BendLength(b, a) and both ways through one bend share one L.
    const bool aDiagonal = DirectionBit(a) & kDiagonalMask;
    const bool bDiagonal = DirectionBit(b) & kDiagonalMask;
    if (!aDiagonal && !bDiagonal)
        return CurveLength(settings::curveinterplinelenghdivisor_orthgonalhalf, 0x28000);
    if (aDiagonal && bDiagonal) return CurveLength(settings::curveinterplinelenghdivisor_diagonalhalf, 0x1C000);
    // For a mixed pair, the corner's component along the side's axis decides. If that component
    // points back against the side edge, the quarter setting applies; otherwise the three-quarter
    // one does.
    const Direction side = aDiagonal ? b : a;
    const Direction corner = aDiagonal ? a : b;
    const Direction cornerPart =
        (side == DirLeft || side == DirRight) ? HorizontalComponent(corner) : VerticalComponent(corner);
    if (cornerPart == Opposite(side))
        return CurveLength(settings::curveinterplinelenghdivisor_quater, 0x16D00);
    return CurveLength(settings::curveinterplinelenghdivisor_threequaters, 0x22000);
}

// Step of a straight crossing from edge d: a quarter pixel towards the
// opposite edge on each axis that changes.
PathPoint StraightStep(Direction d)
{
    const DirectionStep travel = StepOf(Opposite(d));
    return {travel.dx * kQuarterPixel, travel.dy * kQuarterPixel};
}

// Quadratic bend from edge point of d to edge point of e, sample i of 128:
// (1-t)E + tX + t(1-t)L(u_in - u_out), computed exactly in 64 bits.
PathPoint BendPoint(Direction d, Direction e, std::int64_t length, int i)
{
    // At i = 0 the numerator is n·n·from, so the first sample is exactly the entry edge point. i
    // stops at 127, so no sample lands on the exit edge itself.
    const FixedPoint2 from = EdgePoint(d);
    const FixedPoint2 to = EdgePoint(e);
    const DirectionStep in = StepOf(Opposite(d));
    const DirectionStep out = StepOf(e);
    const std::int64_t n = kSamples;
    const auto coordinate = [&](std::int64_t a, std::int64_t b, int pull) {
        // Scaling everything by n·n keeps each term an integer. At i = 64 the result is
        // (from+to)/2 plus L·pull/4, where pull, the difference of two unit steps, lies in -2..2.
        // All terms stay well inside 64 bits.
        const std::int64_t numerator = (n - i) * a * n + i * b * n + i * (n - i) * length * pull;
        const std::int64_t denominator = n * n;
        // Round to nearest, symmetric about zero.
        const std::int64_t half = denominator / 2;
        return static_cast<std::int32_t>(numerator >= 0 ? (numerator + half) / denominator
                                                        : -((-numerator + half) / denominator));
    };
    return {coordinate(from.x, to.x, in.dx - out.dx), coordinate(from.y, to.y, in.dy - out.dy)};
}

void ToSteps(PathSlot& slot)
{
    // Entry 0 stays absolute. previous skips the centre marker, so the step after the marker still
    // runs from the point before it, and the centre path steps exactly like the straight pipe.
    PathPoint previous = slot[0];
    for (std::size_t i = 1; i < slot.size(); ++i) {
        const PathPoint here = slot[i];
        // Slots were prefilled with end markers, so empty slots and the tail of every path stop
        // here.
        if (here == PathEndMarker) return;
        if (here == PathCentreMarker) continue;
        slot[i] = {here.x - previous.x, here.y - previous.y};
        previous = here;
    }
}

void FillTurnBack(Direction d, PathSlot& slot)
{
    // Holds 65 positions: the edge point, 32 shrinking steps inwards, then the same points back
    // out.
    PathPoint positions[65];
    positions[0] = {EdgePoint(d).x, EdgePoint(d).y};
    PathPoint step = StraightStep(d);
    for (int i = 1; i <= 32; ++i) {
        // Each step keeps 19/20 of the one before, and dividing first lets truncation shave a
        // little more. For example, 16384 becomes 15561, then 14782.
        step = {step.x / 20 * 19, step.y / 20 * 19};
        positions[i] = {positions[i - 1].x + step.x, positions[i - 1].y + step.y};
    }
    // positions[33] repeats positions[32], so the object pauses for one sample at the deepest
    // point. positions[64] equals positions[1], one step short of the edge.
    for (int i = 33; i <= 64; ++i) positions[i] = positions[65 - i];
    for (int i = 0; i <= 64; ++i) slot[static_cast<std::size_t>(i)] = positions[i];
    slot[65] = PathEndMarker;
}

} // namespace

std::int32_t FixMulSaturating(std::int32_t a, std::int32_t b)
{
    // The full product fits in 64 bits, and shifting right by 16 restores the 16.16 scale. For
    // example, 0x18000 (1.5) times 0x20000 (2.0) gives 0x30000 (3.0). Negative products round
    // towards minus infinity.
    const std::int64_t product = (static_cast<std::int64_t>(a) * b) >> 16;
    if (product > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (product < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(product);
}

void BuildPipePaths(const std::array<PipeOpenings, kLastPipe + 1>& pipes, std::array<PathSlot, kPathSlotCount>* slots)
{
    // Filling with end markers first means any slot no pipe writes, and every position past a
    // path's last sample, reads as the end.
    for (PathSlot& slot : *slots) slot.fill(PathEndMarker);
    for (TileIndex j = kFirstPipe; j <= kLastPipe; ++j) {
        const auto& exits = pipes[static_cast<std::size_t>(j)].exitOfEntry;
        Direction openings[2] = {NoDirection, NoDirection};
        int found = 0;
        // Openings are collected in ascending Direction order, so k = 0 is the lower entry edge
        // and lands in slot 2j-2. TileCatalogue::Build relies on the same rule when it hands out
        // slots.
        for (Direction d = 0; d < kDirectionCount && found < 2; ++d)
            if (IsDirection(exits[static_cast<std::size_t>(d)])) openings[found++] = d;
        for (int k = 0; k < found; ++k) {
            const Direction d = openings[k];
            const Direction e = exits[static_cast<std::size_t>(d)];
            PathSlot& through = (*slots)[static_cast<std::size_t>(2 * j - 2 + k)];
            if (IsStraightPipe(j)) {
                const PathPoint step = StraightStep(d);
                const FixedPoint2 start = EdgePoint(d);
                PathSlot& centre = (*slots)[static_cast<std::size_t>(kFirstCentrePathSlot + d)];
                for (int i = 0; i < kSamples; ++i) {
                    const PathPoint p{start.x + i * step.x, start.y + i * step.y};
                    through[static_cast<std::size_t>(i)] = p;
                    // Samples 0..63 go before the marker at 64 and samples 64..127 after it, so
                    // the last one sits at index 128.
                    centre[static_cast<std::size_t>(i < 64 ? i : i + 1)] = p;
                }
                centre[kCentreMarkerPoint] = PathCentreMarker;
                FillTurnBack(d, (*slots)[static_cast<std::size_t>(kFirstTurnBackPathSlot + d)]);
            } else {
                const std::int64_t length = BendLength(d, e);
                for (int i = 0; i < kSamples; ++i) through[static_cast<std::size_t>(i)] = BendPoint(d, e, length, i);
            }
        }
    }
    // Runs over unused slots too; those start with an end marker at entry 1 and stay unchanged.
    for (PathSlot& slot : *slots) ToSteps(slot);
}
