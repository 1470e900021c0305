#include <allegro.h>
#include <gtest/gtest.h>

#include "platform/display/magnified_text.h"

namespace {

// Allegro's built-in font: 8x8 glyphs.
constexpr fixed kDouble = 2 << 16;
constexpr fixed kTriple = 3 << 16;
constexpr int kGround = 7;
constexpr int kInk = 5;
constexpr int kPaper = 9;

class MagnifiedTextTest : public testing::Test {
protected:
    void SetUp() override { clear_to_color(target_, kGround); }
    void TearDown() override
    {
        destroy_bitmap(target_);
        ShutdownMagnifiedText();
    }
    // Which colours occur in the box.
    bool Has(int x0, int y0, int x1, int y1, int colour) const
    {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (getpixel(target_, x, y) == colour) return true;
        return false;
    }
    BITMAP* target_ = create_bitmap_ex(8, 200, 100);
};

TEST_F(MagnifiedTextTest, EachCharacterIsScaledAndSpacesFillTheBackground)
{
    DrawMagnifiedText(target_, "A B", 10, 20, kDouble, kTriple, kInk, kPaper);
    // 'A' covers 16x24 from (10, 20), the space the next 16x24, 'B' the next.
    EXPECT_TRUE(Has(10, 20, 25, 43, kInk));
    EXPECT_FALSE(Has(10, 20, 25, 43, kGround));
    EXPECT_FALSE(Has(26, 20, 41, 43, kInk));
    EXPECT_FALSE(Has(26, 20, 41, 43, kGround));
    EXPECT_TRUE(Has(42, 20, 57, 43, kInk));
    EXPECT_FALSE(Has(58, 20, 199, 99, kInk));
    EXPECT_FALSE(Has(0, 44, 199, 99, kPaper));
}

TEST_F(MagnifiedTextTest, WithoutBackgroundOnlyTheInkIsDrawn)
{
    DrawMagnifiedText(target_, "A B", 10, 20, kDouble, kDouble, kInk, -1);
    EXPECT_TRUE(Has(10, 20, 25, 35, kInk));
    EXPECT_TRUE(Has(10, 20, 25, 35, kGround));
    EXPECT_FALSE(Has(26, 20, 41, 35, kInk)); // the space draws nothing
    EXPECT_TRUE(Has(42, 20, 57, 35, kInk));
    EXPECT_FALSE(Has(0, 0, 199, 99, 0)); // the scratch bitmap's mask colour never leaks
}

TEST_F(MagnifiedTextTest, OutlinedTextIsInkInsideAnOutlineOnePixelAround)
{
    DrawOutlinedMagnifiedText(target_, "I", 10, 20, kDouble, kDouble, kInk, kPaper);
    EXPECT_TRUE(Has(10, 20, 27, 37, kInk));
    EXPECT_TRUE(Has(10, 20, 27, 37, kPaper));
    EXPECT_FALSE(Has(28, 0, 199, 99, kPaper)); // the glyph is 16 wide, the outline adds 2
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (getpixel(target_, x, y) == kInk) {
                // Ink is drawn last at (1, 1), so the outline shows to its left and above.
                const bool outlinedLeftOrAbove =
                    getpixel(target_, x - 1, y) != kGround || getpixel(target_, x, y - 1) != kGround;
                EXPECT_TRUE(outlinedLeftOrAbove) << x << "," << y;
            }
}

} // namespace
