// The standard palette must satisfy what the game's settings and drawing
// code assume about it: named colours where the defaults point, shade ramps
// in the recolouring blocks, the shadow entries and the shadow marker.

#include <allegro.h>
#include <gtest/gtest.h>

#include <vector>

#include "tools/assetgen/lib/palette_source.h"
#include "tests/tools/assetgen/palette_test_support.h"

using namespace assetgen;

namespace {

// The palette is loaded on the first call and kept in a function-local static, so every test
// shares one parsed copy. COOPLA_ASSETS_DIR is a string literal joined to the file name.
const Palette& standardPalette()
{
    static const Palette palette = loadPaletteSource(COOPLA_ASSETS_DIR "/palette.txt");
    return palette;
}

// Returns the chroma, lightness, hue and luma of one standard palette entry, as lookOf computes
// them.
Look look(int index)
{
    return lookOf(standardPalette()[index]);
}

// One palette index and the inclusive ranges its look must fall in. For example, "black" at index
// 4 needs chroma of at most 0.02 and lightness of at most 0.03.
struct NamedColour {
    const char* name;
    int index;
    double hue;
    double hueTolerance;  // 0: any hue (greys, offwhite)
    double minChroma, maxChroma;
    double minLightness, maxLightness;

    friend void PrintTo(const NamedColour& c, std::ostream* os) { *os << c.name; }
};

class NamedColours : public ::testing::TestWithParam<NamedColour> {};

TEST_P(NamedColours, LookLikeTheirNames)
{
    const NamedColour& n = GetParam();
    const Look l = look(n.index);
    EXPECT_GE(l.chroma, n.minChroma);
    EXPECT_LE(l.chroma, n.maxChroma);
    EXPECT_GE(l.lightness, n.minLightness);
    EXPECT_LE(l.lightness, n.maxLightness);
    // Hue is checked only when a tolerance is given. The absolute value is taken because
    // hueDistance may be signed. For example, "orange" (hue 32, tolerance 8) passes only within 8
    // of 32.
    if (n.hueTolerance > 0) {
        EXPECT_LE(std::abs(hueDistance(l.hue, n.hue)), n.hueTolerance) << "hue " << l.hue;
    }
}

// The defaults of the COLOURINDICES settings.
INSTANTIATE_TEST_SUITE_P(
    Defaults, NamedColours,
    ::testing::Values(NamedColour{"white", 1, 0, 0, 0, 0.02, 0.97, 1},
                      NamedColour{"black", 4, 0, 0, 0, 0.02, 0, 0.03},
                      NamedColour{"red", 2, 0, 12, 0.6, 1, 0.3, 0.6},
                      NamedColour{"green", 5, 120, 25, 0.5, 1, 0.25, 0.6},
                      NamedColour{"blue", 6, 228, 15, 0.6, 1, 0.3, 0.6},
                      NamedColour{"yellow", 7, 56, 8, 0.8, 1, 0.4, 0.7},
                      NamedColour{"cyan", 3, 182, 10, 0.6, 1, 0.3, 0.7},
                      NamedColour{"orange", 8, 32, 8, 0.8, 1, 0.4, 0.7},
                      NamedColour{"purple", 37, 280, 20, 0.4, 1, 0.2, 0.5},
                      NamedColour{"magenta", 36, 300, 15, 0.6, 1, 0.3, 0.7},
                      NamedColour{"reddark", 22, 0, 12, 0.3, 1, 0.1, 0.3},
                      NamedColour{"greendark", 45, 115, 25, 0.2, 1, 0.1, 0.3},
                      NamedColour{"bluedark", 54, 225, 15, 0.3, 1, 0.1, 0.3},
                      NamedColour{"redbright", 10, 0, 12, 0.6, 1, 0.55, 0.8},
                      NamedColour{"pink", 33, 330, 20, 0.2, 1, 0.65, 0.9},
                      NamedColour{"brown", 75, 28, 12, 0.2, 0.6, 0.2, 0.4},
                      NamedColour{"brownlight", 73, 28, 12, 0.2, 0.7, 0.35, 0.6},
                      NamedColour{"greylightvery", 129, 0, 0, 0, 0.02, 0.9, 0.98},
                      NamedColour{"greylight", 131, 0, 0, 0, 0.02, 0.8, 0.9},
                      NamedColour{"greymedium", 134, 0, 0, 0, 0.02, 0.65, 0.8},
                      NamedColour{"greydark", 137, 0, 0, 0, 0.02, 0.45, 0.6},
                      NamedColour{"greydarkvery", 139, 0, 0, 0, 0.02, 0.25, 0.4},
                      NamedColour{"offwhite", 162, 0, 0, 0.01, 0.12, 0.88, 0.97}),
    [](const auto& info) { return std::string(info.param.name); });

// In Allegro's 8-bit mode, index 0 is the transparent colour. Here it must be full red and blue in
// 6-bit units, with no green.
TEST(StandardPalette, IndexZeroIsAllegrosMaskColour)
{
    EXPECT_EQ(standardPalette()[0], (Rgb6{63, 0, 63}));
}

// Starts of the COLOURRANGES defaults and the free ramps.
const std::vector<int> kRampBlocks = {16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 96, 104, 112, 120, 128, 136,
                                      144, 152, 160, 168, 176, 184, 192, 200, 208, 216, 224, 232};

// Each block is 8 entries long. Luma must fall strictly at every step, giving 7 comparisons per
// block; for block 16, entry 17 must be darker than 16, 18 darker than 17, and so on up to 23.
TEST(StandardPalette, EveryRampBlockRunsFromLightToDark)
{
    for (int start : kRampBlocks)
        for (int k = 1; k < 8; ++k)
            EXPECT_LT(look(start + k).luma, look(start + k - 1).luma) << "block " << start << " step " << k;
}

// The fourth entry (start+3) sets the reference hue. If that entry is nearly grey, the whole block
// is skipped. Within a block, entries with chroma below 0.08 are ignored, and the rest must stay
// within 40 of the reference.
TEST(StandardPalette, EveryColouredRampKeepsOneHueFamily)
{
    for (int start : kRampBlocks) {
        const double reference = look(start + 3).hue;
        if (look(start + 3).chroma < 0.05) continue;  // the greys and the steel
        for (int k = 0; k < 8; ++k) {
            const Look l = look(start + k);
            if (l.chroma < 0.08) continue;  // too pale or dark for a hue to matter
            EXPECT_LE(std::abs(hueDistance(l.hue, reference)), 40) << "block " << start << " step " << k;
        }
    }
}

// Euclidean distance in 6-bit RGB units. For example, (63,0,0) against (60,4,0) gives
// sqrt(9+16)=5, which would fail the threshold of 10 used below.
double distance(int a, int b)
{
    const Rgb6 x = standardPalette()[a], y = standardPalette()[b];
    const double dr = x.r - y.r, dg = x.g - y.g, db = x.b - y.b;
    return std::sqrt(dr * dr + dg * dg + db * db);
}

// Block starts whose ramps the game shows side by side.
struct Rivals {
    const char* what;
    std::vector<int> blocks;

    friend void PrintTo(const Rivals& r, std::ostream* os) { *os << r.what; }
};

class BlocksTheGameTellsApart : public ::testing::TestWithParam<Rivals> {};

// Every pair of blocks is compared at the same step, for steps 1 to 5 only, and each comparison
// needs a distance of at least 10. For "splitters" {32,64,56}, that makes 3 pairs times 5 steps,
// or 15 checks.
TEST_P(BlocksTheGameTellsApart, DifferVisibly)
{
    const auto& blocks = GetParam().blocks;
    for (std::size_t i = 0; i < blocks.size(); ++i)
        for (std::size_t j = i + 1; j < blocks.size(); ++j)
            for (int k = 1; k <= 5; ++k)
                EXPECT_GE(distance(blocks[i] + k, blocks[j] + k), 10.0)
                    << "blocks " << blocks[i] << " and " << blocks[j] << " step " << k;
}

// Cases are named by their index because the descriptions contain spaces and hyphens, which gtest
// does not accept in parameter names.
INSTANTIATE_TEST_SUITE_P(
    Schemes, BlocksTheGameTellsApart,
    ::testing::Values(Rivals{"pipe colours", {88, 176, 184, 192}},
                      Rivals{"interchange kinds", {88, 96, 24, 16}},
                      Rivals{"lit interchanges", {208, 216, 200, 112}},
                      Rivals{"egg colours", {96, 16, 48, 56, 152}},
                      Rivals{"spacewarps", {104, 168, 144, 120}},
                      Rivals{"two-way separator gates", {72, 152, 80, 32}},
                      Rivals{"super and radioactive gates", {72, 80, 56, 168}},
                      Rivals{"splitters", {32, 64, 56}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The palette index used for each role in one GUI colour scheme.
struct GuiScheme {
    const char* name;
    int medium, light, dark, lightVery, darkVery, bodyText, titleBar, titleText, tooltipBack, tooltipBorder,
        tooltipText;

    friend void PrintTo(const GuiScheme& s, std::ostream* os) { *os << s.name; }
};

class GuiSchemes : public ::testing::TestWithParam<GuiScheme> {};

// The five bevel shades must be strictly ordered by luma. Each text or border colour must differ
// from its background by at least 0.35 in luma.
TEST_P(GuiSchemes, BevelsAreOrderedAndTextIsReadable)
{
    const GuiScheme& s = GetParam();
    EXPECT_GT(look(s.lightVery).luma, look(s.light).luma);
    EXPECT_GT(look(s.light).luma, look(s.medium).luma);
    EXPECT_GT(look(s.medium).luma, look(s.dark).luma);
    EXPECT_GT(look(s.dark).luma, look(s.darkVery).luma);
    // This uses the absolute difference, so dark-on-light and light-on-dark both pass.
    const auto contrast = [](int a, int b) { return std::abs(look(a).luma - look(b).luma); };
    EXPECT_GE(contrast(s.bodyText, s.medium), 0.35);
    EXPECT_GE(contrast(s.titleText, s.titleBar), 0.35);
    EXPECT_GE(contrast(s.tooltipText, s.tooltipBack), 0.35);
    EXPECT_GE(contrast(s.tooltipBorder, s.tooltipBack), 0.35);
}

// The two schemes used with the standard palette (the front-end schemes
// belong to the front end's own palettes).
INSTANTIATE_TEST_SUITE_P(Defaults, GuiSchemes,
                         ::testing::Values(GuiScheme{"game", 134, 131, 137, 129, 139, 4, 6, 1, 162, 4, 4},
                                           GuiScheme{"error", 20, 19, 21, 18, 22, 7, 164, 4, 7, 20, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

// These are the second entries (start+1) of the egg-colour blocks 96, 16, 48, 56 and 152.
TEST(StandardPalette, EggColourTextsReadWellOnBlack)
{
    for (int index : {97, 17, 49, 57, 153}) EXPECT_GE(look(index).luma, 0.5) << index;
}

// Entries 240 to 246 must get strictly darker at each step.
TEST(StandardPalette, BoardShadesRunFromLightToDark)
{
    for (int i = 241; i <= 246; ++i) EXPECT_LT(look(i).luma, look(i - 1).luma) << i;
}

TEST(StandardPalette, ShadowEntriesAreTheBoardShadesAtHalfBrightness)
{
    // The game overwrites them like this at start-up; keeping them equal
    // makes the palette look the same before and after.
    const Palette& p = standardPalette();
    // Entries 248 to 254 mirror entries 240 to 246. Multiplying by 128 and dividing by 256 halves
    // a channel with integer division, rounding down: 63 becomes 31, and 1 becomes 0.
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(p[248 + k].r, p[240 + k].r * 128 / 256) << k;
        EXPECT_EQ(p[248 + k].g, p[240 + k].g * 128 / 256) << k;
        EXPECT_EQ(p[248 + k].b, p[240 + k].b * 128 / 256) << k;
    }
}

// Copies the standard palette into an Allegro PALETTE so that bestfit_color can search it. The
// filler byte is set to 0 so the whole array is defined.
class ShadowMarker : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 256; ++i) {
            pal_[i].r = standardPalette()[i].r;
            pal_[i].g = standardPalette()[i].g;
            pal_[i].b = standardPalette()[i].b;
            pal_[i].filler = 0;
        }
    }
    // bestfit_color returns the palette index closest to the given 6-bit colour.
    int nearest(int r, int g, int b) { return bestfit_color(pal_, r, g, b); }

    PALETTE pal_;
};

// Entry 255 must be the match for its own colour.
TEST_F(ShadowMarker, IsItsOwnNearestMatch)
{
    EXPECT_EQ(nearest(pal_[255].r, pal_[255].g, pal_[255].b), 255);
}

// Entry 255 must not be the nearest match for entries 1 to 254. It also must not match any entry
// (0 to 255) after it is halved the same way the shadow entries are.
TEST_F(ShadowMarker, IsNoOtherColoursNearestMatch)
{
    for (int i = 1; i < 255; ++i) EXPECT_NE(nearest(pal_[i].r, pal_[i].g, pal_[i].b), 255) << i;
    // Nor of any colour darkened for the translucent shadow.
    for (int i = 0; i < 256; ++i)
        EXPECT_NE(nearest(pal_[i].r * 128 / 256, pal_[i].g * 128 / 256, pal_[i].b * 128 / 256), 255) << i;
}

}  // namespace
