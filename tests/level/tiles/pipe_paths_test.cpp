/*
 * Checks the pipe paths held by the built-in tile catalogue. A path is a fixed-length slot of
 * PathPoints: entry 0 is the absolute start in 16.16 fixed point, and later entries are per-step
 * offsets. PathCentreMarker entries are not moves, and PathEndMarker ends the path. Walk turns a
 * slot into absolute positions, and Pixels converts them for the tolerance checks. Tests cover
 * through-pipe, centre and turn-back geometry, interchanges sharing pipe slots, fallback to the
 * built-in bend for unusable curve divisors, a saturating fixed-point product, and mapping edge
 * points back to directions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "ground/settings/settings.h"
#include "level/tiles/pipe_paths.h"
#include "level/tiles/tile_catalogue.h"

namespace {

// positions holds only real points, so its size is length minus any centre markers. A centre path
// with length 129 and one marker therefore yields 128 positions.
struct Walked {
    std::vector<PathPoint> positions; // markers left out
    int centreMarkerPoint = -1;
    // length is the index of the end marker, which counts the start entry and any marker. It stays
    // 0 when no end marker appears within kPathSlotLength.
    int length = 0; // entries before the end marker
};

Walked Walk(PipePath path)
{
    Walked walked;
    PathPoint at = path[0];
    walked.positions.push_back(at);
    for (int i = 1; i < kPathSlotLength; ++i) {
        if (path[i] == PathEndMarker) {
            walked.length = i;
            return walked;
        }
        if (path[i] == PathCentreMarker) {
            walked.centreMarkerPoint = i;
            continue;
        }
        // Each non-marker entry after the first is an offset added to the previous absolute
        // position.
        at = {at.x + path[i].x, at.y + path[i].y};
        walked.positions.push_back(at);
    }
    return walked;
}

// 16.16 fixed point, so 0x100000 is 16.0 pixels and 0x8000 is 0.5.
double Pixels(std::int32_t fixed) { return fixed / 65536.0; }

const TileCatalogue& tiles = BuiltInTiles();

TEST(PipePaths, LeftToUpBendPassesItsControlPointHalfway)
{
    const TileIndex bend = tiles.FindPipe(DirectionBit(DirLeft) | DirectionBit(DirUp));
    const Walked walked = Walk(tiles.PathOf(bend, DirLeft));
    // 128 positions with no centre marker means the bend's end marker is at index 128. Position 64
    // is the halfway point.
    ASSERT_EQ(walked.positions.size(), 128u);
    EXPECT_NEAR(Pixels(walked.positions[64].x), 11.2, 0.01);
    EXPECT_NEAR(Pixels(walked.positions[64].y), 11.2, 0.01);
}

// Each through path starts at its entry edge and stops one step short of the exit edge.
TEST(PipePaths, ThroughPathsRunFromEdgeToEdge)
{
    // For every pipe and every entry that routes somewhere, the path must start exactly on the
    // entry edge and end within 0.6 pixel of the exit edge. It stops one step short rather than on
    // the edge.
    for (TileIndex j = kFirstPipe; j <= kLastPipe; ++j)
        for (Direction d = 0; d < kDirectionCount; ++d) {
            const Direction e = tiles.ExitOfEntry(j, d);
            if (!IsDirection(e)) continue;
            const Walked walked = Walk(tiles.PathOf(j, d));
            ASSERT_EQ(walked.length, 128) << j;
            EXPECT_EQ(walked.positions.front().x, EdgePoint(d).x) << j;
            EXPECT_EQ(walked.positions.front().y, EdgePoint(d).y) << j;
            const PathPoint last = walked.positions.back();
            EXPECT_NEAR(Pixels(last.x), Pixels(EdgePoint(e).x), 0.6) << j << " from " << d;
            EXPECT_NEAR(Pixels(last.y), Pixels(EdgePoint(e).y), 0.6) << j << " from " << d;
        }
}

TEST(PipePaths, CentrePathsPassTheCentreAtPointSixtyFour)
{
    for (Direction d = 0; d < kDirectionCount; ++d) {
        const Walked walked = Walk(tiles.Slot(kFirstCentrePathSlot + d));
        // Each centre path has one marker at kCentreMarkerPoint, which makes its end-marker index
        // 129 while it still has 128 positions. Position 64 is at (16, 16) pixels.
        EXPECT_EQ(walked.centreMarkerPoint, kCentreMarkerPoint);
        EXPECT_EQ(walked.length, 129);
        EXPECT_NEAR(Pixels(walked.positions[64].x), 16.0, 0.01) << d;
        EXPECT_NEAR(Pixels(walked.positions[64].y), 16.0, 0.01) << d;
    }
    // An exit entered from the left uses the left centre-path slot itself.
    EXPECT_EQ(tiles.PathOf(kExit, DirLeft), tiles.Slot(kFirstCentrePathSlot + DirLeft));
}

TEST(PipePaths, TurnBackPathsGoInAboutFourPixelsAndComeBack)
{
    for (Direction d = 0; d < kDirectionCount; ++d) {
        const Walked walked = Walk(tiles.Slot(kFirstTurnBackPathSlot + d));
        // A length of 65 with no marker gives 65 positions: going in takes positions 0 to 32, then
        // a repeated point (33 equals 32) marks the turn. The way back ends at position 64, which
        // equals position 1, the first step in.
        ASSERT_EQ(walked.length, 65);
        const PathPoint start = walked.positions.front();
        const PathPoint deepest = walked.positions[32];
        // The depth is measured along whichever axis moved more, so it works for straight and
        // diagonal entries alike.
        const double depth = std::max(std::abs(Pixels(deepest.x - start.x)), std::abs(Pixels(deepest.y - start.y)));
        EXPECT_NEAR(depth, 3.8, 0.1) << d;
        EXPECT_EQ(walked.positions[64], walked.positions[1]) << d;
        EXPECT_EQ(walked.positions[33], walked.positions[32]) << d;
    }
}

TEST(PipePaths, InterchangesReuseThePipeGeometry)
{
    // PathOf returns pointers, so equality means an interchange routed from d to e uses the very
    // slot of the plain pipe with openings d and e, not a copy.
    for (TileIndex t = kFirstInterchange; t <= kDucksEggsTap; ++t)
        for (Direction d = 0; d < kDirectionCount; ++d) {
            const Direction e = tiles.ExitOfEntry(t, d);
            if (!IsDirection(e)) continue;
            const TileIndex pipe = tiles.FindPipe(DirectionBit(d) | DirectionBit(e));
            EXPECT_EQ(tiles.PathOf(t, d), tiles.PathOf(pipe, d)) << t;
        }
}

struct DivisorCase {
    std::int32_t divisor;
    // builtIn is true when the rebuilt bend must equal the catalogue's bend exactly.
    bool builtIn; // the bend is the one of the built-in divisor
};

class CurveDivisors : public testing::TestWithParam<DivisorCase> {};

// A divisor that would divide by zero or overflow the bend (1 or 10 once did)
// takes the built-in one; a sane one is used, and its bend stays near its square.
TEST_P(CurveDivisors, BrokenSettingsFallBackToTheBuiltInBend)
{
    // The settings are reset right after BuildPipePaths, so later tests see the defaults even if
    // an expectation below fails.
    settings::curveinterplinelenghdivisor_orthgonalhalf = GetParam().divisor;
    std::array<PipeOpenings, kLastPipe + 1> pipes{};
    // Only the pipes' routing is copied in, so BuildPipePaths rebuilds the ordinary pipes from
    // their exits and the current setting.
    for (TileIndex j = kFirstPipe; j <= kLastPipe; ++j) pipes[j].exitOfEntry = tiles.Entry(j).exitOfEntry;
    std::array<PathSlot, kPathSlotCount> slots;
    BuildPipePaths(pipes, &slots);
    ResetSettingsToDefaults();
    const TileIndex bend = tiles.FindPipe(DirectionBit(DirLeft) | DirectionBit(DirUp));
    // The test relies on each pipe owning two consecutive slots from index 2 * bend - 2, the first
    // being the path entered from the left.
    const PathSlot& rebuilt = slots[static_cast<std::size_t>(2 * bend - 2)];
    EXPECT_EQ(std::equal(rebuilt.begin(), rebuilt.end(), tiles.PathOf(bend, DirLeft)), GetParam().builtIn);
    // Sums are kept in 64 bits so that a runaway bend shows up as a large value rather than
    // wrapping. Every point must stay within 300 pixels on both axes.
    std::int64_t x = rebuilt[0].x, y = rebuilt[0].y;
    for (std::size_t i = 1; i < rebuilt.size() && rebuilt[i] != PathEndMarker; ++i) {
        x += rebuilt[i].x;
        y += rebuilt[i].y;
        EXPECT_LT(std::max(std::abs(x), std::abs(y)), std::int64_t{300} << 16) << "point " << i;
    }
}

// Per the table, divisors from 0x1000 upward change the bend while 0x28000 gives the built-in one.
// Zero, negative values and anything up to 0xFFF fall back to the built-in bend.
INSTANTIATE_TEST_SUITE_P(Table, CurveDivisors,
                         testing::Values(DivisorCase{0, true}, DivisorCase{-0x28000, true}, DivisorCase{1, true},
                                         DivisorCase{10, true}, DivisorCase{0xFFF, true},
                                         DivisorCase{0x1000, false}, DivisorCase{0x28000, true},
                                         DivisorCase{0x50000, false}, DivisorCase{0x7FFFFFFF, false}));

TEST(PipePaths, SaturatingProduct)
{
    // 2.0 times 3.0 is 6.0 in 16.16. Products beyond the int32 range clamp to INT32_MAX or
    // INT32_MIN instead of wrapping.
    EXPECT_EQ(FixMulSaturating(0x20000, 0x30000), 0x60000);
    EXPECT_EQ(FixMulSaturating(0x7FFF0000, 0x7FFF0000), 0x7FFFFFFF);
    EXPECT_EQ(FixMulSaturating(-0x7FFF0000, 0x7FFF0000), static_cast<std::int32_t>(0x80000000));
}

} // namespace

TEST(PipePaths, EdgePointsNameTheirDirection)
{
    // Each direction's edge point maps back to that direction. The tile centre, a point one unit
    // off the low edge, and a point one past the high edge give NoDirection.
    for (Direction d = 0; d < kDirectionCount; ++d) EXPECT_EQ(DirectionOfEdgePoint(EdgePoint(d)), d);
    const FixedPoint2 notEdges[] = {{kEdgeMiddle, kEdgeMiddle}, {1, kEdgeLow}, {kEdgeHigh, kEdgeHigh + 1}};
    for (const FixedPoint2 p : notEdges) EXPECT_EQ(DirectionOfEdgePoint(p), NoDirection) << p.x << "," << p.y;
}
