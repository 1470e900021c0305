#include <allegro.h>
#include <gtest/gtest.h>

#include "platform/display/colour_remap.h"
#include "ground/settings/settings.h"

namespace {

// Every entry a colour of its own, so the nearest colour to entry i is i.
void DistinctPalette(PALETTE pal)
{
    for (int i = 0; i < PAL_SIZE; ++i)
        pal[i] = RGB{static_cast<unsigned char>(i % 64), static_cast<unsigned char>((i / 64) * 20),
                     static_cast<unsigned char>(63 - i % 64), 0};
}

// Four entries per grey level: the nearest to level v is entry 4v (entry 0
// is never chosen, it is transparent).
void GreyPalette(PALETTE pal)
{
    for (int i = 0; i < PAL_SIZE; ++i) {
        const auto v = static_cast<unsigned char>(i / 4);
        pal[i] = RGB{v, v, v, 0};
    }
}

struct RemapCase {
    int row;
    int colour;
    int expected;
};

class ColourRemapRows : public testing::TestWithParam<RemapCase> {
protected:
    static void SetUpTestSuite()
    {
        ResetSettingsToDefaults();
        DistinctPalette(palette_);
        BuildColourRemapMap(palette_, &map_);
    }
    static PALETTE palette_;
    static COLOR_MAP map_;
};

PALETTE ColourRemapRows::palette_;
COLOR_MAP ColourRemapRows::map_;

TEST_P(ColourRemapRows, MapsColourByTheRowsRule)
{
    const RemapCase c = GetParam();
    EXPECT_EQ(map_.data[c.row][c.colour], c.expected) << "row " << c.row << ", colour " << c.colour;
}

// The default COLOURRANGES: pipe uncoloured 88, colours 176/184/192, PCI 96,
// OCI 24, FCI 16, incubators 96/16/48/56/neutral 152, spacewarps
// 104/168/144/120, separator2 fowl 72, egg 152, chicken 80, duck 32,
// separator5 egg colours 96/16/48/56, gates normal 72, super 80, radioactive
// 56, superradioactive 168, splitter random 32, clockwise 64, anticlockwise
// 56, arrow 56, arrow illuminated 160.
const RemapCase kRemapCases[] = {
    // identity rows and colours no rule names
    {0, 100, 100}, {4, 88, 88}, {250, 5, 5}, {1, 87, 87}, {1, 96, 96},
    // pipe colours
    {1, 88, 176}, {1, 95, 183}, {2, 90, 186}, {3, 89, 193},
    {5, 88, 96}, {6, 91, 27}, {7, 95, 23},
    // incubators and spacewarps
    {9, 99, 19}, {10, 96, 48}, {11, 103, 63}, {12, 96, 152},
    {15, 105, 169}, {16, 104, 144}, {17, 111, 127},
    // separator2: swapped, then fowl/egg to chicken/duck and back
    {19, 74, 154}, {19, 154, 74}, {20, 73, 81}, {20, 155, 35}, {21, 72, 32}, {21, 159, 87},
    // separator5: egg colours swapped in pairs, then to the gates
    {23, 97, 57}, {23, 57, 97}, {23, 18, 50}, {23, 50, 18},
    {24, 98, 74}, {24, 20, 84}, {24, 49, 169}, {24, 60, 60},
    {25, 98, 58}, {25, 59, 75}, {25, 17, 169}, {25, 55, 87},
    // splitters
    {27, 33, 65}, {28, 39, 63}, {30, 58, 162},
    // illuminated and cross pipes
    {32, 88, 208}, {33, 89, 217}, {34, 90, 202}, {35, 90, 114},
    {36, 88, 16}, {37, 88, 24}, {38, 91, 203}, {39, 95, 223},
    {48, 17, 25}, {50, 88, 136}, {51, 92, 132},
    // colour cycling: the six fixed colours, the moved blocks, plain colours
    {64, 2, 172}, {69, 2, 169}, {65, 4, 136}, {71, 6, 51}, {66, 7, 101}, {64, 8, 167}, {70, 10, 169},
    {67, 45, 24}, {68, 77, 65}, {65, 100, 101}, {64, 3, 3}, {64, 20, 172},
    // shadows: the solid shadow colour (77) and entry 255
    {251, 1, 77}, {251, 200, 77}, {252, 3, 255}, {252, 255, 255},
};

INSTANTIATE_TEST_SUITE_P(Table, ColourRemapRows, testing::ValuesIn(kRemapCases));

TEST(ColourRemap, FirstListedMappingWinsWhereRangesOverlap)
{
    ResetSettingsToDefaults();
    settings::range_separator2_egg_gate = settings::range_separator2_fowl_gate;
    EXPECT_EQ(RemapRuleIndex(20, 72), 80); // fowl -> chicken, not egg -> duck
    EXPECT_EQ(RemapRuleIndex(21, 75), 35); // fowl -> duck, not egg -> chicken
    ResetSettingsToDefaults();
}

struct TranslucentCase {
    unsigned translucency;
    int colour;
    int expected;
};

class TranslucentShadowRow : public testing::TestWithParam<TranslucentCase> {};

TEST_P(TranslucentShadowRow, DarkensEveryColourToTheNearestEntry)
{
    ResetSettingsToDefaults();
    settings::translucentshadowtranslucency = GetParam().translucency;
    PALETTE pal;
    GreyPalette(pal);
    COLOR_MAP map;
    BuildColourRemapMap(pal, &map);
    EXPECT_EQ(map.data[255][GetParam().colour], GetParam().expected);
    ResetSettingsToDefaults();
}

INSTANTIATE_TEST_SUITE_P(Table, TranslucentShadowRow,
                         testing::Values(TranslucentCase{128, 200, 100}, // grey 50 -> 25
                                         TranslucentCase{128, 41, 20},   // grey 10 -> 5
                                         TranslucentCase{64, 200, 48},   // grey 50 -> 12
                                         TranslucentCase{256, 200, 200}, // unchanged
                                         TranslucentCase{1024, 200, 252} // never brighter than full
                                         ));

struct ShadowEntriesCase {
    bool draw;
    bool solid;
    bool overwritten;
};

class ShadowEntries : public testing::TestWithParam<ShadowEntriesCase> {};

TEST_P(ShadowEntries, AreDarkenedCopiesOnlyForTranslucentShadows)
{
    ResetSettingsToDefaults();
    settings::levelbackgroundshadowdraw = GetParam().draw;
    settings::levelbackgroundshadowsolid = GetParam().solid;
    settings::translucentshadowtranslucency = 128;
    PALETTE pal;
    GreyPalette(pal);
    PALETTE before;
    GreyPalette(before);
    ApplyShadowEntries(pal);
    for (int i = 0; i < 7; ++i) {
        const int expected = GetParam().overwritten ? before[240 + i].r / 2 : before[248 + i].r;
        EXPECT_EQ(pal[248 + i].r, expected) << "entry " << 248 + i;
        EXPECT_EQ(pal[248 + i].b, expected) << "entry " << 248 + i;
    }
    EXPECT_EQ(pal[247].r, before[247].r);
    EXPECT_EQ(pal[255].r, before[255].r);
    ResetSettingsToDefaults();
}

INSTANTIATE_TEST_SUITE_P(Table, ShadowEntries,
                         testing::Values(ShadowEntriesCase{true, false, true}, ShadowEntriesCase{true, true, false},
                                         ShadowEntriesCase{false, false, false}));

} // namespace
