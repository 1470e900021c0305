// cpfront.dat as built for the game: the objects the front end reads, the
// sizes its layout and click tests rely on, colours that read well, and the
// credits text in whole lines with its version fields in place.

#include <allegro.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ground/settings/settings.h"
#include "tests/tools/assetgen/palette_test_support.h"
#include "tools/assetgen/lib/front/front_credits.h"
#include "tools/assetgen/lib/front/front_layout.h"
#include "tools/assetgen/lib/front/front_palettes.h"
#include "tools/assetgen/lib/front/front_superfowl.h"

using namespace assetgen;

namespace {

struct DatafileDeleter {
    void operator()(DATAFILE* d) const { unload_datafile(d); }
};
using DatafilePtr = std::unique_ptr<DATAFILE, DatafileDeleter>;

// The built file, loaded for the running test (Allegro is shut down before
// statics are destroyed).
class FrontDatafile : public testing::Test {
protected:
    // Null if load_datafile failed. The first test below asserts that it is not.
    const DATAFILE* built() const { return data_.get(); }
    // Reads the object's data as a bitmap. This only makes sense for the indices the first test
    // shows to be bitmaps.
    BITMAP* bitmap(int object) const { return static_cast<BITMAP*>(data_.get()[object].dat); }

private:
    // Each TEST_F builds its own fixture, so the file is loaded and unloaded once per test.
    DatafilePtr data_{load_datafile(COOPLA_FRONT_DATAFILE)};
};

// The luma of one palette entry, used below to compare bevels and text with its ground.
double luma(const Palette& p, int entry) { return lookOf(p[entry]).luma; }

TEST_F(FrontDatafile, HoldsThirtyFourObjectsOfTheirKinds)
{
    const DATAFILE* d = built();
    ASSERT_NE(d, nullptr) << "cannot load " << COOPLA_FRONT_DATAFILE;
    for (int i = 0; i < kFrontObjectCount; ++i) {
        ASSERT_NE(d[i].type, DAT_END) << "object " << i;
        // Two palettes and the credits text; every other object is expected to be a bitmap.
        const int expected = i == kFrontPalette || i == kFrontCreditsPalette ? DAT_PALETTE
                             : i == kFrontCreditsText                        ? DAT_DATA
                                                                             : DAT_BITMAP;
        EXPECT_EQ(d[i].type, expected) << "object " << i;
        if (expected == DAT_BITMAP) {
            EXPECT_EQ(bitmap_color_depth(bitmap(i)), 8) << "object " << i;
        }
    }
    // The terminator must follow right after the last object, so there are exactly
    // kFrontObjectCount objects.
    EXPECT_EQ(d[kFrontObjectCount].type, DAT_END);
}

TEST_F(FrontDatafile, PicturesHaveTheSizesTheLayoutNeeds)
{
    const FrontLayout& l = frontLayout();
    EXPECT_EQ(bitmap(kFrontBackground)->w, 640);
    EXPECT_EQ(bitmap(kFrontBackground)->h, 480);
    EXPECT_EQ(bitmap(kFrontCreditsBackground)->w, 640);
    EXPECT_EQ(bitmap(kFrontCreditsBackground)->h, 480);
    // Boards are centred on the pole: as wide as twice their offset.
    EXPECT_EQ(bitmap(kFrontBoardMain)->w, -2 * settings::frontendboardmainpos.x);
    EXPECT_EQ(bitmap(kFrontBoardMaker)->w, -2 * settings::frontendboardvelmarlogopos.x);
    EXPECT_EQ(bitmap(kFrontBoardBack)->w, -2 * settings::frontendboardbackpos.x);
    for (int i = 0; i < kBoardNumbers; ++i) EXPECT_EQ(bitmap(kFrontBoard1 + i)->w, l.numberedBoard[i].width);
    // The cover hides the widest board while it is below the ground.
    EXPECT_GE(l.coverX + bitmap(kFrontCover)->w, l.poleCentreX - settings::frontendboardmainpos.x);
    // The cover's bottom edge sits exactly on the bottom of the 480-line screen.
    EXPECT_EQ(l.coverY + bitmap(kFrontCover)->h, 480);
    EXPECT_LE(bitmap(kFrontFinishedPicture)->w, kFinishedMaxWidth);
    EXPECT_LE(bitmap(kFrontFinishedPicture)->h, kFinishedMaxHeight);
}

TEST_F(FrontDatafile, ButtonStripsHoldThreeLooksAndFitTheirBoards)
{
    for (const ButtonSpec& spec : buttonSpecs()) {
        BITMAP* strip = bitmap(spec.object);
        // The strip stacks three looks vertically, each lookHeight tall, so its height must divide
        // into three equal parts.
        EXPECT_EQ(strip->h % 3, 0) << spec.name;
        EXPECT_EQ(strip->h / 3, spec.lookHeight) << spec.name;
        EXPECT_EQ(strip->w, spec.width) << spec.name;
        EXPECT_GE(spec.plaqueHeight, 20) << spec.name;
        EXPECT_GE(spec.plaqueTop, 0) << spec.name;
        EXPECT_LE(spec.plaqueTop + spec.plaqueHeight, spec.lookHeight) << spec.name;
        // The looks differ: hover and pressed are not the normal look again.
        int differentHover = 0, differentPressed = 0;
        for (int y = 0; y < spec.lookHeight; ++y)
            for (int x = 0; x < strip->w; ++x) {
                // Compares each pixel of the first look with the same pixel one and two
                // look-heights lower.
                differentHover += getpixel(strip, x, y) != getpixel(strip, x, y + spec.lookHeight);
                differentPressed += getpixel(strip, x, y) != getpixel(strip, x, y + 2 * spec.lookHeight);
            }
        // More differing pixels than one row's width are required, so a single changed line is not
        // enough.
        EXPECT_GT(differentHover, strip->w) << spec.name;
        EXPECT_GT(differentPressed, strip->w) << spec.name;
    }
}

TEST_F(FrontDatafile, TheSuperfowlFillTheRectanglesTheirClicksAreTestedIn)
{
    for (const auto& [object, rect] : {std::pair{kFrontSuperchicken, kChickenHit}, std::pair{kFrontSuperduck, kDuckHit}}) {
        BITMAP* b = bitmap(object);
        ASSERT_GE(b->w, rect.x + rect.w) << object;
        ASSERT_GE(b->h, rect.y + rect.h) << object;
        int opaque = 0;
        for (int y = rect.y; y < rect.y + rect.h; ++y)
            for (int x = rect.x; x < rect.x + rect.w; ++x) opaque += getpixel(b, x, y) != 0;
        // More than a third of the rectangle must be non-zero. For example, a 30x30 rectangle
        // needs over 300 such pixels.
        EXPECT_GT(opaque, rect.w * rect.h / 3) << object;
    }
}

TEST_F(FrontDatafile, TheGuiSchemesReadWellInTheirPalettes)
{
    // Resets the settings to their defaults, so the scheme tables read below hold their default
    // values.
    ResetSettingsToDefaults();
    const Palette front = frontPalette();
    const Palette credits = creditsPalette();
    struct Scheme {
        const Palette* palette;
        // The indices follow the checks below: 3, 1, 0, 2 and 4 run from very light to very dark;
        // 5 is the body text on ground 0; 7 is the title text on 6; 10 is the tooltip text on 8.
        int colours[11];
    };
    const int* fe = settings::guicolourschemes[GuiSchemeFrontend];
    const int* fee = settings::guicolourschemes[GuiSchemeErrorFrontend];
    const Scheme schemes[] = {
        {&front, {fe[0], fe[1], fe[2], fe[3], fe[4], fe[5], fe[6], fe[7], fe[8], fe[9], fe[10]}},
        {&front, {fee[0], fee[1], fee[2], fee[3], fee[4], fee[5], fee[6], fee[7], fee[8], fee[9], fee[10]}},
        {&credits, {9, 12, 6, 13, 5, 0, 135, 15, 254, 0, 0}},
        {&credits, {55, 58, 52, 61, 49, 28, 29, 0, 28, 55, 55}},
    };
    for (const Scheme& s : schemes) {
        const Palette& p = *s.palette;
        const int* c = s.colours;
        // Bevels: very light > light > medium > dark > very dark.
        EXPECT_GT(luma(p, c[3]), luma(p, c[1]));
        EXPECT_GT(luma(p, c[1]), luma(p, c[0]));
        EXPECT_GT(luma(p, c[0]), luma(p, c[2]));
        EXPECT_GT(luma(p, c[2]), luma(p, c[4]));
        // Text on its ground.
        EXPECT_GT(std::abs(luma(p, c[5]) - luma(p, c[0])), 0.3) << "body text " << c[5] << " on " << c[0];
        EXPECT_GT(std::abs(luma(p, c[7]) - luma(p, c[6])), 0.3) << "title text " << c[7] << " on " << c[6];
        EXPECT_GT(std::abs(luma(p, c[10]) - luma(p, c[8])), 0.3) << "tooltip text " << c[10] << " on " << c[8];
    }
}

TEST_F(FrontDatafile, TheSecondPaletteRunsDarkToLightInEachBlockOfSixteen)
{
    const Palette credits = creditsPalette();
    for (int block = 0; block < 16; ++block)
        for (int shade = 1; shade < 16; ++shade)
            EXPECT_GT(lookOf(credits[creditsEntry(block, shade)]).lightness,
                      lookOf(credits[creditsEntry(block, shade - 1)]).lightness - 0.01)
                << block << "/" << shade;
    // The ink cycles through all of it; the pictures use entry 15 only where it should cycle.
    BITMAP* background = bitmap(kFrontCreditsBackground);
    for (int y = 0; y < background->h; ++y)
        for (int x = 0; x < background->w; ++x) ASSERT_NE(getpixel(background, x, y), kCreditsInk) << x << "," << y;
}

TEST_F(FrontDatafile, TheCreditsAreWholeLinesOfPrintableTextWithTheVersionFieldsInPlace)
{
    const DATAFILE& d = built()[kFrontCreditsText];
    // The length comes from the object's size, since the data carries no terminator.
    const std::string text(static_cast<const char*>(d.dat), static_cast<std::size_t>(d.size));
    EXPECT_EQ(text, creditsText());
    // The text must be made of whole fixed-length lines, with none cut short.
    EXPECT_EQ(text.size() % kCreditsLineLength, 0u);
    EXPECT_GE(text.size(), static_cast<std::size_t>(kBuildOffset + kBuildLength));
    for (const char ch : text) EXPECT_TRUE(ch >= 32 && ch < 127);
    // The version and build fields must be runs of '%' at their fixed offsets.
    EXPECT_EQ(text.substr(kVersionOffset, kVersionLength), std::string(kVersionLength, '%'));
    EXPECT_EQ(text.substr(kBuildOffset, kBuildLength), std::string(kBuildLength, '%'));
    for (const char* needed : {"the Coopla developers", "Allegro", "giftware", "DejaVu", "Bitstream Vera", "freepats",
                               "GPL", "FreeType", "libpng", "zlib", "GoogleTest"})
        EXPECT_NE(text.find(needed), std::string::npos) << needed;
}

}  // namespace
