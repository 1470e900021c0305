/*
 * Checks MasksOverlap against hand-picked shapes and against a plain pixel-by-pixel reference, and
 * checks that PixelMask ignores reads and writes outside its frame. Filled and SinglePixel build
 * masks for the listed cases, each tried with the two masks in both orders. A seeded generator
 * then fills masks of odd widths with scattered pixels for a sweep across many offsets.
 */
#include <gtest/gtest.h>

#include "simulation/sprites/pixel_mask.h"

namespace {

PixelMask Filled(int width, int height)
{
    PixelMask mask(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) mask.set(x, y);
    return mask;
}

PixelMask SinglePixel(int width, int height, int px, int py)
{
    PixelMask mask(width, height);
    mask.set(px, py);
    return mask;
}

// The overlap worked out pixel by pixel.
bool BruteForceOverlap(const PixelMask& a, int ax, int ay, const PixelMask& b, int bx, int by)
{
    // Pixel (x, y) of a sits at (x + ax, y + ay), which is pixel (x + ax - bx, y + ay - by) of b;
    // for example a at 0 and b at 2 puts a's column 2 on b's column 0. Positions that fall outside
    // b are read as clear.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.get(x, y) && b.get(x + ax - bx, y + ay - by)) return true;
    return false;
}

struct OverlapCase {
    const char* name;
    PixelMask a;
    int ax, ay;
    PixelMask b;
    int bx, by;
    bool overlaps;
};

class MaskOverlap : public testing::TestWithParam<OverlapCase> {};

TEST_P(MaskOverlap, MatchesTheShapes)
{
    const OverlapCase& c = GetParam();
    EXPECT_EQ(MasksOverlap(c.a, c.ax, c.ay, c.b, c.bx, c.by), c.overlaps) << c.name;
    // The answer must not depend on which mask is passed first.
    EXPECT_EQ(MasksOverlap(c.b, c.bx, c.by, c.a, c.ax, c.ay), c.overlaps) << c.name << " (swapped)";
}

// Worked cases: lone pixels at (0,0) and at (4,4) with b placed at -4,-4 both land on (0,0), but
// at -3 b's pixel lands on (1,0). A pixel at column 127 meets b's column 63 when b sits at 64 (63
// + 64 = 127), but not at 65 (128). A 0 by 0 mask overlaps nothing.
INSTANTIATE_TEST_SUITE_P(
    KnownShapes, MaskOverlap,
    testing::Values(
        OverlapCase{"squares sharing a column", Filled(3, 3), 0, 0, Filled(3, 3), 2, 0, true},
        OverlapCase{"squares side by side", Filled(3, 3), 0, 0, Filled(3, 3), 3, 0, false},
        OverlapCase{"squares one pixel apart", Filled(3, 3), 0, 0, Filled(3, 3), 4, 0, false},
        OverlapCase{"squares corner on corner", Filled(3, 3), 0, 0, Filled(3, 3), 2, 2, true},
        OverlapCase{"squares diagonally apart", Filled(3, 3), 0, 0, Filled(3, 3), 3, 3, false},
        OverlapCase{"negative positions", Filled(4, 4), -10, -7, Filled(2, 2), -7, -4, true},
        OverlapCase{"negative positions, apart", Filled(4, 4), -10, -7, Filled(2, 2), -6, -4, false},
        OverlapCase{"lone pixels on the same spot", SinglePixel(5, 5, 0, 0), 0, 0, SinglePixel(5, 5, 4, 4),
                    -4, -4, true},
        OverlapCase{"frames overlap, pixels do not", SinglePixel(5, 5, 0, 0), 0, 0, SinglePixel(5, 5, 4, 4), -3, -4,
                    false},
        OverlapCase{"pixel past the first word", SinglePixel(100, 1, 70, 0), 0, 0, SinglePixel(1, 1, 0, 0), 70, 0,
                    true},
        OverlapCase{"pixel past the first word, one off", SinglePixel(100, 1, 70, 0), 0, 0, SinglePixel(1, 1, 0, 0),
                    71, 0, false},
        OverlapCase{"wide masks offset by 64", SinglePixel(130, 1, 127, 0), 0, 0, SinglePixel(130, 1, 63, 0), 64, 0,
                    true},
        OverlapCase{"wide masks offset by 65", SinglePixel(130, 1, 127, 0), 0, 0, SinglePixel(130, 1, 63, 0), 65, 0,
                    false},
        OverlapCase{"wide mask far to the left", SinglePixel(200, 1, 150, 0), -150, 3, SinglePixel(1, 1, 0, 0), 0, 3,
                    true},
        OverlapCase{"empty mask", PixelMask(0, 0), 0, 0, Filled(3, 3), 0, 0, false}),
    [](const testing::TestParamInfo<OverlapCase>& info) { return std::to_string(info.index); });

// Odd shapes at every offset, across word boundaries, against the pixel-by-pixel answer.
TEST(PixelMask, OverlapAgreesWithPixelByPixelTest)
{
    PixelMask a(70, 5);
    PixelMask b(67, 4);
    // A fixed seed gives the same shapes on every run, and coin comes up true when three bits are
    // zero, so about one pixel in eight is set.
    std::uint32_t seed = 12345;
    const auto coin = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return ((seed >> 16) & 7u) == 0;
    };
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 70; ++x) a.set(x, y, coin());
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 67; ++x) b.set(x, y, coin());
    // dx from -140 to 140 and dy from -5 to 5 carry b from wholly left of or above a to wholly
    // right of or below it (the masks are 70 and 67 wide, 5 and 4 tall). ASSERT stops at the first
    // offset that disagrees.
    for (int dy = -5; dy <= 5; ++dy)
        for (int dx = -140; dx <= 140; ++dx)
            ASSERT_EQ(MasksOverlap(a, 0, 0, b, dx, dy), BruteForceOverlap(a, 0, 0, b, dx, dy)) << dx << "," << dy;
}

// Each write lands one step outside the 3 by 2 frame, and the reads go one step past each edge, so
// nothing must read as set.
TEST(PixelMask, PositionsOutsideReadClearAndAreNotWritten)
{
    PixelMask mask(3, 2);
    mask.set(-1, 0);
    mask.set(3, 1);
    mask.set(0, 2);
    for (int y = -1; y <= 2; ++y)
        for (int x = -1; x <= 3; ++x) EXPECT_FALSE(mask.get(x, y));
}

} // namespace
