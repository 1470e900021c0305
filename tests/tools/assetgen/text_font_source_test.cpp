// Fonts drawn in text: what the reader accepts and how it refuses.

#include <gtest/gtest.h>

#include <sstream>

#include "tools/assetgen/lib/fonts/text_font_source.h"

using namespace assetgen;

namespace {

// Only the characters from first to last are built. The source is named "font.txt", as the error
// messages expect.
MonoFont parse(const std::string& text, std::uint32_t first, std::uint32_t last)
{
    std::istringstream in(text);
    return parseTextFont(in, "font.txt", first, last);
}

// '#' is ink and '.' is blank. "spacing 1" adds one blank column, so the 2-wide drawing gives a
// glyph 3 wide. "char A a" lists two characters, but only 'A' is in the range here.
TEST(TextFontSource, GlyphsGetTheirPixelsAndSpacing)
{
    const MonoFont f = parse("; comment\nheight 2\nspacing 1\nchar A a\n#.\n.#\n", 'A', 'A');
    const MonoGlyph* g = f.glyph('A');
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->width, 3);
    EXPECT_EQ(g->height, 2);
    EXPECT_TRUE(g->ink(0, 0));
    EXPECT_FALSE(g->ink(1, 0));
    EXPECT_TRUE(g->ink(1, 1));
    EXPECT_FALSE(g->ink(2, 0));  // the spacing column stays blank
    EXPECT_FALSE(g->ink(2, 1));
}

// A drawing headed "char A a" serves both characters, so building only 'A' or only 'a' gives equal
// glyphs.
TEST(TextFontSource, OneDrawingServesSeveralCharacters)
{
    const std::string text = "height 1\nchar A a\n#\n";
    const MonoFont capitals = parse(text, 'A', 'A');
    const MonoFont small = parse(text, 'a', 'a');
    EXPECT_EQ(*capitals.glyph('A'), *small.glyph('a'));
    EXPECT_TRUE(small.glyph('a')->ink(0, 0));
}

struct BadFont {
    std::string text;
    const char* message;

    friend void PrintTo(const BadFont& b, std::ostream* os) { *os << b.message; }
};

class TextFontSourceErrors : public ::testing::TestWithParam<BadFont> {};

// Every case is parsed for the range 'A' to 'B'. A source that draws only A therefore fails with
// "character 66 is not drawn", and 66 is 'B'. Accepting a text fails the test through FAIL().
TEST_P(TextFontSourceErrors, NameTheProblem)
{
    try {
        parse(GetParam().text, 'A', 'B');
        FAIL() << "accepted:\n" << GetParam().text;
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextFontSourceErrors,
    ::testing::Values(BadFont{"height 1\nchar A\n#\n", "character 66 is not drawn"},
                      BadFont{"height 2\nchar A\n#\nchar B\n#\n#\n", "font.txt:2: glyph has 1 rows, not 2"},
                      BadFont{"height 2\nchar A B\n#.\n#\n", "rows differ in length"},
                      BadFont{"height 1\nchar A\n#\nchar A B\n#\n", "drawn twice"},
                      BadFont{"height 1\nchar AB\n#\n", "not one printable character"},
                      BadFont{"height 1\n#\n", "pixels before the first 'char'"},
                      BadFont{"char A B\n#\n", "no 'height' given"},
                      BadFont{"height 1\nchar A B\nx\n", "expected 'height'"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
