// The palette description language: what it accepts and how it refuses.

#include <gtest/gtest.h>

#include <sstream>

#include "tools/assetgen/lib/palette_source.h"

using namespace assetgen;

namespace {

// Fills the entries a snippet does not give, so each case tests one thing.
std::string complete(const std::string& snippet, int firstFree)
{
    std::string text = snippet;
    // firstFree 2, for example, appends 254 lines that give entries 2 through 255.
    for (int i = firstFree; i < 256; ++i) text += "colour " + std::to_string(i) + " #101010\n";
    return text;
}

// Parses from a string stream under the name "test.txt", which the error messages quote as
// "test.txt:<line>:".
Palette parse(const std::string& text)
{
    std::istringstream in(text);
    return parsePaletteSource(in, "test.txt");
}

TEST(PaletteSource, ColoursAreStoredAsSixBitComponents)
{
    // Text after a '#' comment mark and extra words after the colour are ignored; 0..255
    // components become 0..63, so FF gives 63 and 80 gives 32.
    const Palette p = parse(complete("colour 0 #FF00FF  # comment\ncolour 1 #804020 label\n", 2));
    EXPECT_EQ(p[0], (Rgb6{63, 0, 63}));
    EXPECT_EQ(p[1], (Rgb6{32, 16, 8}));
}

TEST(PaletteSource, RampRunsFromLightToDarkInOneHue)
{
    // Eight entries with lightness going from 90 down to 10 in hue 0: red must be the largest
    // component, green equal to blue, and r+g must fall with each step.
    const Palette p = parse(complete("ramp 0 red hue 0 sat 100 light 90..10\n", 8));
    for (int k = 0; k < 8; ++k) {
        EXPECT_GE(p[k].r, p[k].g) << k;
        EXPECT_EQ(p[k].g, p[k].b) << k;
        if (k > 0) {
            EXPECT_LT(p[k].r + p[k].g, p[k - 1].r + p[k - 1].g) << k;
        }
    }
    EXPECT_EQ(p[7], (Rgb6{13, 0, 0}));  // HSL(0, 100%, 10%) = #330000
}

TEST(PaletteSource, RampWithLightnessListHasOneEntryPerValue)
{
    // A list of lightness values gives one entry per value, here three greys at sat 0: 100 gives
    // 63, 50 gives 32 and 0 gives 0.
    const Palette p = parse(complete("ramp 0 grey hue 0 sat 0 light 100 50 0\n", 3));
    EXPECT_EQ(p[0], (Rgb6{63, 63, 63}));
    EXPECT_EQ(p[1], (Rgb6{32, 32, 32}));
    EXPECT_EQ(p[2], (Rgb6{0, 0, 0}));
}

TEST(PaletteSource, DarkenScalesEachComponentAndRoundsDown)
{
    // Going by the expected values, entries 2 and 3 are entries 0 and 1 scaled by 128/256 and
    // rounded down: 63 gives 31, and #0C0804, which is 3, 2, 1 in six bits, gives 1, 1, 0.
    const Palette p = parse(complete("colour 0 #FFFFFF\ncolour 1 #0C0804\ndarken 2 0 2 128\n", 4));
    EXPECT_EQ(p[2], (Rgb6{31, 31, 31}));
    EXPECT_EQ(p[3], (Rgb6{1, 1, 0}));
}

// what names the case in gtest output through PrintTo; message is a piece of text the thrown error
// must contain.
struct BadSource {
    const char* what;
    std::string text;
    const char* message;

    friend void PrintTo(const BadSource& b, std::ostream* os) { *os << b.what; }
};

class PaletteSourceErrors : public ::testing::TestWithParam<BadSource> {};

TEST_P(PaletteSourceErrors, NameTheProblemAndLine)
{
    // The parse must throw runtime_error. Returning normally means the bad source was accepted and
    // reaches FAIL, and any other exception type escapes and fails the test as well.
    try {
        parse(GetParam().text);
        FAIL() << "accepted " << GetParam().what;
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

// Each source goes through complete so that only its one flaw stands: firstFree 1 with nothing for
// entry 0 leaves exactly entry 0 missing. Cases are named Case0, Case1 and so on by their index.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaletteSourceErrors,
    ::testing::Values(
        BadSource{"a missing entry", complete("", 1), "entry 0 is never given"},
        BadSource{"an entry given twice", complete("colour 0 #000000\ncolour 0 #000000\n", 1), "test.txt:2: palette entry 0 is given twice"},
        BadSource{"a bad colour", complete("colour 0 #12345\n", 1), "test.txt:1: expected a colour"},
        BadSource{"an index above 255", complete("colour 256 #000000\n", 0), "outside 0..255"},
        BadSource{"an unknown statement", complete("paint 0 #000000\n", 0), "unknown statement 'paint'"},
        BadSource{"a ramp past the end", complete("ramp 250 x hue 0 sat 0 light 90..10\n", 0), "runs past palette entry 255"},
        BadSource{"a ramp without hue", complete("ramp 0 x sat 0 light 90..10\n", 8), "needs hue, sat and light"},
        BadSource{"darkening an entry not yet given", complete("darken 0 8 1 128\n", 1), "before it is given"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
