// The three fonts of the global datafile, checked for what the game's
// drawing code relies on.

#include <gtest/gtest.h>

#include <string>

#include "tools/assetgen/lib/fonts/allegro_builtin_font.h"
#include "tools/assetgen/lib/fonts/freetype_font.h"
#include "tools/assetgen/lib/global_datafile.h"
#include "tools/assetgen/lib/fonts/text_font_source.h"

using namespace assetgen;

namespace {

const MonoFont& mainFont()
{
    static const MonoFont f =
        rasteriseOutlineFont(COOPLA_MAIN_FONT_FILE, kMainFontPixelSize, kFirstPrintable, kLastPrintable);
    return f;
}

const MonoFont& secondFont()
{
    static const MonoFont f = copyAllegroBuiltinFont(kFirstPrintable, kLastPrintable);
    return f;
}

const MonoFont& numberFont()
{
    static const MonoFont f = loadTextFont(COOPLA_ASSETS_DIR "/fonts/numbers.txt", kFirstPrintable, kLastPrintable);
    return f;
}

bool hasInk(const MonoGlyph& g)
{
    for (auto p : g.pixels)
        if (p) return true;
    return false;
}

int textWidth(const MonoFont& f, const std::string& text)
{
    int w = 0;
    for (char c : text) w += f.glyph(static_cast<unsigned char>(c))->width;
    return w;
}

struct FontCase {
    const char* name;
    const MonoFont& (*font)();

    friend void PrintTo(const FontCase& c, std::ostream* os) { *os << c.name; }
};

class EveryFont : public ::testing::TestWithParam<FontCase> {};

TEST_P(EveryFont, CoversPrintableAsciiWithVisibleGlyphsOfOneHeight)
{
    const MonoFont& f = GetParam().font();
    const int height = f.height();
    for (std::uint32_t ch = kFirstPrintable; ch <= kLastPrintable; ++ch) {
        const MonoGlyph* g = f.glyph(ch);
        ASSERT_NE(g, nullptr) << "character " << ch;
        EXPECT_EQ(g->height, height) << "character " << ch;
        EXPECT_GT(g->width, 0) << "character " << ch;
        if (ch != ' ') {
            EXPECT_TRUE(hasInk(*g)) << "character " << ch << " is blank";
        }
    }
    EXPECT_FALSE(hasInk(*f.glyph(' ')));
}

INSTANTIATE_TEST_SUITE_P(Global, EveryFont,
                         ::testing::Values(FontCase{"Main", mainFont}, FontCase{"Second", secondFont},
                                           FontCase{"Number", numberFont}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MainFont, IsSizedForGuiTextAt640x480)
{
    EXPECT_GE(mainFont().height(), 10);
    EXPECT_LE(mainFont().height(), 13);
    // Proportional: an 'i' is narrower than an 'M'.
    EXPECT_LT(mainFont().glyph('i')->width, mainFont().glyph('M')->width);
}

TEST(SecondFont, HasSquareEightPixelCells)
{
    // Magnified text draws each glyph through a square scratch bitmap as tall
    // as the font, and the credits place characters on a grid of 8x8 cells.
    EXPECT_EQ(secondFont().height(), 8);
    for (std::uint32_t ch = kFirstPrintable; ch <= kLastPrintable; ++ch)
        EXPECT_EQ(secondFont().glyph(ch)->width, 8) << "character " << ch;
}

TEST(NumberFont, FitsSixDigitsOnACounterSquare)
{
    // Counter squares print "%06u" from x = 4 in a 32-pixel square with
    // rows 6 pixels apart.
    EXPECT_LE(numberFont().height(), 5);
    EXPECT_LE(textWidth(numberFont(), "888888"), 28);
    EXPECT_LE(textWidth(numberFont(), "FFFFFF"), 28);
}

TEST(NumberFont, DigitsAndHexLettersShareOneWidth)
{
    const int width = numberFont().glyph('0')->width;
    for (char c : std::string("0123456789ABCDEF -:/,()")) EXPECT_EQ(numberFont().glyph(c)->width, width) << c;
}

}  // namespace
