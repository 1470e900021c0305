/*
 * Builds the 256×256 colour-remap map and a separate translucency map. For each row and colour,
 * RemapRuleIndex picks a palette index: the fixed shadow rows, a colour-cycling row, or a swap of
 * 8-entry ranges whose start indices come from the settings. BuildColourRemapMap stores the
 * nearest palette entry for each result. Row 255 instead darkens colour c's own RGB. Any palette
 * changes from ApplyShadowEntries should be made before the map is built, and display.cpp does
 * them in that order. Both maps are function-local statics that live for the whole process.
 */
#include "platform/display/colour_remap.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "ground/settings/settings.h"

namespace {

using namespace settings;

// Colour ranges are blocks of 8 palette entries from a start index.
constexpr int kRangeSize = 8;

// Holds references to setting bytes, so each call reads the ranges as currently set. Each value is
// the first palette index of an 8-entry range.
struct RangeMapping {
    const std::uint8_t& from;
    const std::uint8_t& to;
};

constexpr int kTranslucentShadowRow = 255;
constexpr int kPaletteEntry255Row = 252;
constexpr int kSolidShadowRow = 251;
constexpr int kFirstCyclingRow = 64;
constexpr int kCyclingRowCount = 8;

// Applies the first mapping whose source range holds c.
int MapThroughRanges(int c, std::initializer_list<RangeMapping> mappings)
{
    // Mappings are tried in order and the first match wins, which lets two ranges swap both ways
    // in one call. For example, mapping 16 to 40 sends c = 19 (k = 3) to 43.
    for (const RangeMapping& m : mappings) {
        const int k = c - m.from;
        if (k >= 0 && k < kRangeSize) return (m.to + k) & 0xFF; // a range near 255 must not leave the palette
    }
    // Colours outside every source range pass through unchanged.
    return c;
}

int MapPipeUncoloured(int c, const std::uint8_t& to) { return MapThroughRanges(c, {{range_pipe_uncoloured, to}}); }

// Rows not listed, such as 0, 4, 8, 14, 18 and 22, leave every colour unchanged; these are the
// base rows ColourSchemeOf adds types to.
int MapByRanges(int row, int c)
{
    switch (row) {
    case 1: return MapPipeUncoloured(c, range_pipe_colour1);
    case 2: return MapPipeUncoloured(c, range_pipe_colour2);
    case 3: return MapPipeUncoloured(c, range_pipe_colour3);
    case 5: return MapPipeUncoloured(c, range_pipe_pci);
    case 6: return MapPipeUncoloured(c, range_pipe_oci);
    case 7: return MapPipeUncoloured(c, range_pipe_fci);
    case 9: return MapThroughRanges(c, {{range_incubator_colour_1, range_incubator_colour_2}});
    case 10: return MapThroughRanges(c, {{range_incubator_colour_1, range_incubator_colour_3}});
    case 11: return MapThroughRanges(c, {{range_incubator_colour_1, range_incubator_colour_4}});
    case 12: return MapThroughRanges(c, {{range_incubator_colour_1, range_incubator_colour_neutral}});
    case 15: return MapThroughRanges(c, {{range_spacewarp1, range_spacewarp2}});
    case 16: return MapThroughRanges(c, {{range_spacewarp1, range_spacewarp3}});
    case 17: return MapThroughRanges(c, {{range_spacewarp1, range_spacewarp4}});
    case 19:
        // The fowl-gate and egg-gate colours swap in both directions, which is why each range
        // appears once as source and once as target.
        return MapThroughRanges(c, {{range_separator2_fowl_gate, range_separator2_egg_gate},
                                    {range_separator2_egg_gate, range_separator2_fowl_gate}});
    case 20:
        return MapThroughRanges(c, {{range_separator2_fowl_gate, range_separator2_chicken_gate},
                                    {range_separator2_egg_gate, range_separator2_duck_gate}});
    case 21:
        return MapThroughRanges(c, {{range_separator2_fowl_gate, range_separator2_duck_gate},
                                    {range_separator2_egg_gate, range_separator2_chicken_gate}});
    case 23:
        // Two pairs of egg-colour gate ranges swap with each other: 1 with 4, and 2 with 3.
        return MapThroughRanges(
            c, {{range_separator5_eggseparator_eggcolour1_gate, range_separator5_eggseparator_eggcolour4_gate},
                {range_separator5_eggseparator_eggcolour4_gate, range_separator5_eggseparator_eggcolour1_gate},
                {range_separator5_eggseparator_eggcolour2_gate, range_separator5_eggseparator_eggcolour3_gate},
                {range_separator5_eggseparator_eggcolour3_gate, range_separator5_eggseparator_eggcolour2_gate}});
    case 24:
        return MapThroughRanges(
            c, {{range_separator5_eggseparator_eggcolour1_gate, range_separator5_superradioactiveseparator_normal_gate},
                {range_separator5_eggseparator_eggcolour4_gate,
                 range_separator5_superradioactiveseparator_radioactive_gate},
                {range_separator5_eggseparator_eggcolour2_gate, range_separator5_superradioactiveseparator_super_gate},
                {range_separator5_eggseparator_eggcolour3_gate,
                 range_separator5_superradioactiveseparator_superradioactive_gate}});
    case 25:
        return MapThroughRanges(
            c, {{range_separator5_eggseparator_eggcolour1_gate,
                 range_separator5_superradioactiveseparator_radioactive_gate},
                {range_separator5_eggseparator_eggcolour4_gate, range_separator5_superradioactiveseparator_normal_gate},
                {range_separator5_eggseparator_eggcolour2_gate,
                 range_separator5_superradioactiveseparator_superradioactive_gate},
                {range_separator5_eggseparator_eggcolour3_gate, range_separator5_superradioactiveseparator_super_gate}});
    case 27: return MapThroughRanges(c, {{range_splitter_random, range_splitter_clockwise}});
    case 28: return MapThroughRanges(c, {{range_splitter_random, range_splitter_anticlockwise}});
    case 30: return MapThroughRanges(c, {{range_splitter_arrow, range_splitter_arrow_illuminated}});
    case 32: return MapPipeUncoloured(c, range_pipe_pci_illuminated);
    case 33: return MapPipeUncoloured(c, range_pipe_oci_illuminated);
    case 34: return MapPipeUncoloured(c, range_pipe_fci_illuminated);
    case 35: return MapPipeUncoloured(c, range_pipe_noci_illuminated);
    case 36: return MapPipeUncoloured(c, range_pipe_fccp);
    case 37: return MapPipeUncoloured(c, range_pipe_occp);
    case 38: return MapPipeUncoloured(c, range_pipe_fccp_illuminated);
    case 39: return MapPipeUncoloured(c, range_pipe_occp_illuminated);
    case 48: return MapThroughRanges(c, {{range_pipe_fccp, range_pipe_occp}});
    case 50: return MapPipeUncoloured(c, range_pipecorner_cset_under);
    case 51: return MapPipeUncoloured(c, range_pipecorner_cset_over);
    default: return c;
    }
}

} // namespace

// Moves colour c forward k places within its 8-entry block, wrapping around. A few listed colours
// cycle in another block from a fixed position instead. Some resulting blocks are then moved to
// other palette positions.
int CyclingColour(int c, int k)
{
    // A few single colours of the pictures cycle within a block of their own.
    struct FixedPlace {
        int colour, block, position;
    };
    static constexpr FixedPlace kFixed[] = {{2, 16, 4}, {4, 136, 7}, {6, 48, 4}, {7, 56, 3}, {8, 168, 7}, {10, 80, 3}};
    // For example, c = 19 and k = 6 gives block 16 and position (3 + 6) % 8 = 1, so r = 17, which
    // the first relocation turns into 169.
    int block = c & ~7;
    int position = c & 7;
    // The loop does not stop at a match; the table has no repeated colour, so at most one entry
    // applies.
    for (const FixedPlace& f : kFixed) {
        if (f.colour == c) {
            block = f.block;
            position = f.position;
        }
    }
    const int r = block + (position + k) % kRangeSize;
    // Whole result blocks are moved to other palette positions. For example, anything in 40..47
    // comes out 16 lower, in 24..31.
    if (r >= 16 && r <= 23) return r + 152;
    if (r >= 40 && r <= 47) return r - 16;
    if (r >= 56 && r <= 63) return r + 40;
    if (r >= 72 && r <= 79) return r - 8;
    if (r >= 80 && r <= 87) return r + 88;
    if (r >= 168 && r <= 175) return r - 8;
    return r;
}

int RemapRuleIndex(int row, int c)
{
    if (row == kTranslucentShadowRow) return -1;
    if (row == kPaletteEntry255Row) return 255;
    // Only the low byte of the setting is used, so the index always falls within the palette.
    if (row == kSolidShadowRow) return static_cast<int>(solidshadowcolour & 0xFF);
    // Rows 64..71 give k = 0..7. Row 64 therefore leaves ordinary colours in place but still moves
    // the fixed-table colours.
    if (row >= kFirstCyclingRow && row < kFirstCyclingRow + kCyclingRowCount)
        return CyclingColour(c, row - kFirstCyclingRow);
    return MapByRanges(row, c);
}

int TranslucentComponent(int component)
{
    // Above 256 the factor would brighten past the palette's 6-bit range.
    const long long scaled = static_cast<long long>(component) * translucentshadowtranslucency / 256;
    return static_cast<int>(std::min<long long>(scaled, 63));
}

void BuildColourRemapMap(const RGB* palette, COLOR_MAP* map)
{
    for (int row = 0; row < PAL_SIZE; ++row) {
        for (int c = 0; c < PAL_SIZE; ++c) {
            const int index = RemapRuleIndex(row, c);
            // A negative index (row 255 only) means the target colour is palette[c] darkened, not
            // a palette entry.
            const RGB colour = index >= 0
                                   ? palette[index]
                                   : RGB{static_cast<unsigned char>(TranslucentComponent(palette[c].r)),
                                         static_cast<unsigned char>(TranslucentComponent(palette[c].g)),
                                         static_cast<unsigned char>(TranslucentComponent(palette[c].b)), 0};
            // Every rule's colour goes through bestfit_color, so even plain palette indices end up
            // as the closest match over the whole palette.
            map->data[row][c] = static_cast<unsigned char>(bestfit_color(palette, colour.r, colour.g, colour.b));
        }
    }
}

void ApplyShadowEntries(RGB* palette)
{
    // Nothing is changed when shadows are off or drawn solid.
    if (!levelbackgroundshadowdraw || levelbackgroundshadowsolid) return;
    // Seven entries, 240..246, are darkened into 248..254, leaving entry 255 untouched.
    for (int i = 0; i < 7; ++i) {
        const RGB& source = palette[240 + i];
        RGB& shadow = palette[248 + i];
        shadow.r = static_cast<unsigned char>(TranslucentComponent(source.r));
        shadow.g = static_cast<unsigned char>(TranslucentComponent(source.g));
        shadow.b = static_cast<unsigned char>(TranslucentComponent(source.b));
    }
}

COLOR_MAP* ColourRemapMap()
{
    static COLOR_MAP map;
    return &map;
}

COLOR_MAP* TranslucencyMap()
{
    static COLOR_MAP map;
    return &map;
}

void BuildTranslucencyTable(const RGB* palette, int level)
{
    // The same level is used for red, green and blue, with no progress callback.
    create_trans_table(TranslucencyMap(), palette, level, level, level, nullptr);
}
