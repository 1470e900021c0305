// The game's icon: the same standing chicken at every size of the icon
// theme, on a see-through square.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "tools/assetgen/lib/icons/game_icon.h"

using namespace assetgen;

namespace {

// Parses the sprite text pictures once and shares them across every test through a function-local
// static.
const TextPictureSet& art()
{
    static const TextPictureSet set = loadTextPictureDirectory(COOPLA_ASSETS_DIR "/sprites");
    return set;
}

constexpr int kWhiteFeathers = 160;
constexpr int kRedComb = 2;

TEST(GameIconTest, EverySizeShowsTheBasePictureBlownUp)
{
    const IndexedImage base = drawGameIcon(art(), kIconBaseSize);
    for (const int size : gameIconSizes()) {
        const IndexedImage icon = drawGameIcon(art(), size);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        // Every size is a whole multiple of the base, so icon pixel (x, y) must equal base pixel
        // (x/scale, y/scale). With scale 3, pixels (3..5, 6..8) all repeat base pixel (1, 2).
        const int scale = size / kIconBaseSize;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                ASSERT_EQ(icon.at(x, y), base.at(x / scale, y / scale)) << size << " at " << x << "," << y;
    }
}

TEST(GameIconTest, AChickenStandsInTheMiddleOfASeeThroughSquare)
{
    const IndexedImage icon = drawGameIcon(art(), kIconBaseSize);
    // Checks that the icon uses at least one pixel of each colour entry, not where those pixels
    // are.
    const auto has = [&](int colour) { return std::count(icon.pixels.begin(), icon.pixels.end(), colour) > 0; };
    EXPECT_TRUE(has(kWhiteFeathers));
    EXPECT_TRUE(has(kRedComb));
    EXPECT_EQ(icon.at(0, 0), 0);
    EXPECT_EQ(icon.at(kIconBaseSize - 1, kIconBaseSize - 1), 0);

    // left and top start past the last column and row, and right and bottom at -1, so the first
    // drawn pixel sets all four.
    int left = kIconBaseSize, right = -1, top = kIconBaseSize, bottom = -1;
    for (int y = 0; y < icon.height; ++y)
        for (int x = 0; x < icon.width; ++x)
            if (icon.at(x, y)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    // Centred means the empty margin on the left equals the one on the right within a pixel: left
    // 3 with right at size-5 gives margins 3 and 4, which passes.
    EXPECT_LE(std::abs(left - (kIconBaseSize - 1 - right)), 1) << "left " << left << " right " << right;
    EXPECT_LE(std::abs(top - (kIconBaseSize - 1 - bottom)), 1) << "top " << top << " bottom " << bottom;
}

TEST(GameIconTest, ASizeThatIsNoMultipleOfTheBaseIsRefused)
{
    // Both 24 and 0 must throw, so zero is refused as well.
    EXPECT_THROW(drawGameIcon(art(), 24), std::runtime_error);
    EXPECT_THROW(drawGameIcon(art(), 0), std::runtime_error);
}

}  // namespace
