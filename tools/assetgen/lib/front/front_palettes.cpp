#include "tools/assetgen/lib/front/front_palettes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "tools/assetgen/lib/colour_math.h"

namespace assetgen {

namespace {

struct Rgb8 {
    int r, g, b;
};

constexpr Rgb8 hex(std::uint32_t v) { return {int(v >> 16 & 255), int(v >> 8 & 255), int(v & 255)}; }

Rgb6 toEntry(Rgb8 c) { return {to6Bit(c.r), to6Bit(c.g), to6Bit(c.b)}; }

// n colours spread evenly along the key colours (dark to light).
std::vector<Rgb8> spread(int n, std::initializer_list<std::uint32_t> keys)
{
    std::vector<Rgb8> k;
    for (std::uint32_t v : keys) k.push_back(hex(v));
    std::vector<Rgb8> out;
    for (int i = 0; i < n; ++i) {
        const double at = static_cast<double>(i) * (k.size() - 1) / (n - 1);
        const std::size_t a = std::min(static_cast<std::size_t>(at), k.size() - 2);
        const double f = at - a;
        auto mix = [&](int p, int q) { return static_cast<int>(std::lround(p + (q - p) * f)); };
        out.push_back({mix(k[a].r, k[a + 1].r), mix(k[a].g, k[a + 1].g), mix(k[a].b, k[a + 1].b)});
    }
    return out;
}

struct RampSource {
    Material material;
    int count;
    std::initializer_list<std::uint32_t> keys;
};

// Entries 0-47 are single colours (the GUI schemes of the settings point
// here); the ramps follow from 48 and fill the palette to its end.
constexpr int kFirstRampEntry = 48;

const RampSource kFrontRamps[] = {
    {Material::Sky, 24, {0x16307A, 0x2752B0, 0x4A86D8, 0x86BAEC, 0xC6E2F4, 0xEEF4E6}},
    {Material::Cloud, 8, {0x727CA2, 0xA6B0CE, 0xDCE2F0, 0xFFFFFF}},
    {Material::HillFar, 8, {0x355F74, 0x5E8C98, 0x8EB6B4, 0xBEDCCC}},
    {Material::Trees, 8, {0x0C240E, 0x1E4C1A, 0x3E7E2A, 0x78AC40}},
    {Material::Grass, 16, {0x17320C, 0x2A5E16, 0x4A9020, 0x82C038, 0xC2E478}},
    {Material::Soil, 8, {0x24120A, 0x52301A, 0x84562E, 0xB48652}},
    {Material::Wood, 24, {0x241004, 0x522A0C, 0x86501E, 0xB87C3A, 0xDCAA64, 0xF4D498}},
    {Material::Pole, 8, {0x281C14, 0x4E3C2C, 0x786046, 0xA48A68, 0xCCB690}},
    {Material::Gold, 8, {0x522600, 0xA25A00, 0xE89A10, 0xFFD030, 0xFFF4A8}},
    {Material::Red, 8, {0x3A0606, 0x861010, 0xCA2A1E, 0xF06048, 0xFFB4A4}},
    {Material::Green, 8, {0x0C3008, 0x1C6A14, 0x38A628, 0x78DA54, 0xCAF8A4}},
    {Material::Blue, 8, {0x0A1450, 0x183AA0, 0x2E6EE0, 0x6EA8FF, 0xC2DEFF}},
    {Material::Purple, 8, {0x260A3E, 0x541E88, 0x8840C6, 0xB880F0, 0xE6CCFF}},
    {Material::Orange, 8, {0x481800, 0x983C00, 0xDE6A10, 0xFFA040, 0xFFDAA4}},
    {Material::Teal, 8, {0x062C2C, 0x0E625E, 0x1E9A8E, 0x50D0C0, 0xB4F4EA}},
    {Material::Neutral, 24, {0x0C0A0A, 0x383432, 0x6A6462, 0xA29C96, 0xD6D0C6, 0xFFFFFF}},
    {Material::Chestnut, 8, {0x2C0C04, 0x68220E, 0xA0441E, 0xCE7846, 0xF0BA92}},
    {Material::Pink, 8, {0x480A2A, 0x981E5E, 0xDE5098, 0xFF98C8, 0xFFE2F2}},
    {Material::Straw, 8, {0x483810, 0x8A7228, 0xC6AA48, 0xE8D478, 0xFFF6C4}},
};

// The single entries: the GUI's front-end schemes (settings guifrontendcolour
// and guierrorfrontendcolour) and a few plain colours.
struct Single {
    int entry;
    std::uint32_t colour;
};
const Single kFrontSingles[] = {
    {0, 0x000000},  {1, 0x20140C},  {2, 0xB8302A},  {3, 0xFFFFFF},  {4, 0x000000},  {5, 0xFFFFFF},
    {6, 0xFFF0C8},  {7, 0xFFE040},  {8, 0xFF9020},  {9, 0xF8B8A8},  {10, 0xC89C64}, {11, 0x4E3018},
    {12, 0x7A8C30}, {13, 0xE07060}, {14, 0x701010}, {15, 0x808080}, {22, 0x3A0A08}, {25, 0xFFE89A},
    {30, 0x2E5E2A}, {31, 0xFFF4B0}, {32, 0xE2C08E}, {33, 0xF6E4BE}, {35, 0xFFF8D4}, {37, 0x8C6234},
    {front_entries::kExitCircle, 0x000000},
};

struct FrontTables {
    Palette palette{};
    MaterialRamps ramps{};
};

FrontTables buildFront()
{
    FrontTables t;
    // Unused single entries: a grey ramp, harmless wherever they turn up.
    for (int i = 0; i < kFirstRampEntry; ++i) {
        const int v = 40 + i * 4;
        t.palette[i] = toEntry({v, v, v});
    }
    for (const Single& s : kFrontSingles) t.palette[s.entry] = toEntry(hex(s.colour));
    int next = kFirstRampEntry;
    for (const RampSource& r : kFrontRamps) {
        auto& ramp = t.ramps[static_cast<int>(r.material)];
        for (const Rgb8& c : spread(r.count, r.keys)) {
            if (next > 255) throw std::logic_error("front palette overflows");
            t.palette[next] = toEntry(c);
            ramp.push_back(static_cast<std::uint8_t>(next++));
        }
    }
    if (next != 256) throw std::logic_error("front palette not filled");
    t.ramps[static_cast<int>(Material::Outline)] = {1};
    return t;
}

const FrontTables& front()
{
    static const FrontTables tables = buildFront();
    return tables;
}

// Hue (degrees) and saturation of the sixteen blocks of the second palette.
// Block 0 is the grey of the credits' GUI, 1 gold and 3 red those of its
// error boxes, 8 blue its title bar, 15 cream its tooltips.
struct Block {
    double hue;
    double saturation;
};
const Block kBlocks[16] = {{220, 0.10}, {46, 0.95}, {26, 0.95}, {2, 0.85},   {325, 0.80}, {290, 0.70},
                           {262, 0.75}, {238, 0.75}, {212, 0.85}, {196, 0.90}, {180, 0.85}, {160, 0.80},
                           {128, 0.70}, {96, 0.75},  {70, 0.80},  {44, 0.60}};

Palette buildCredits()
{
    Palette p{};
    for (int b = 0; b < 16; ++b)
        for (int s = 0; s < kBlockShades; ++s) {
            const double f = s / 15.0;
            // Block 0 runs from black to white (entry 0 is the GUI's black
            // text); the others from a visible dark to a pale highlight.
            const double light = b == 0 ? std::pow(f, 0.9) : 0.15 + 0.79 * f;
            // Block 0 is a blue-grey: its dark end is the night sky of the credits.
            const double sat = b == 0 ? 0.45 * (1.0 - f) : kBlocks[b].saturation * (1.0 - 0.25 * f * f);
            const auto rgb = hslToRgb8(kBlocks[b].hue, sat, light);
            p[creditsEntry(b, s)] = toEntry({rgb[0], rgb[1], rgb[2]});
        }
    return p;
}

std::vector<std::uint8_t> blockRamp(int block, int firstShade = 0, int lastShade = 15)
{
    std::vector<std::uint8_t> r;
    for (int s = firstShade; s <= lastShade; ++s) r.push_back(static_cast<std::uint8_t>(creditsEntry(block, s)));
    return r;
}

MaterialRamps buildCreditsRamps()
{
    MaterialRamps m{};
    auto set = [&](Material mat, std::vector<std::uint8_t> r) { m[static_cast<int>(mat)] = std::move(r); };
    set(Material::Outline, {1});
    set(Material::Sky, blockRamp(7));
    set(Material::Cloud, blockRamp(0, 6, 14));
    set(Material::HillFar, blockRamp(11));
    set(Material::Trees, blockRamp(12, 0, 10));
    set(Material::Grass, blockRamp(12));
    set(Material::Soil, blockRamp(2, 0, 8));
    set(Material::Wood, blockRamp(2, 1, 14));
    set(Material::Pole, blockRamp(0, 3, 12));
    set(Material::Gold, blockRamp(1));
    set(Material::Red, blockRamp(3));
    set(Material::Green, blockRamp(12));
    set(Material::Blue, blockRamp(8));
    set(Material::Purple, blockRamp(5));
    set(Material::Orange, blockRamp(2));
    set(Material::Teal, blockRamp(11));
    // Entry 15 is the ink: the neutral ramp stops one short of it.
    set(Material::Neutral, blockRamp(0, 1, 14));
    set(Material::Chestnut, blockRamp(3, 0, 10));
    set(Material::Pink, blockRamp(4));
    set(Material::Straw, blockRamp(15, 0, 14));
    set(Material::Ink, {static_cast<std::uint8_t>(kCreditsInk)});
    set(Material::Night, blockRamp(0, 0, 3));
    return m;
}

}  // namespace

Palette frontPalette() { return front().palette; }
Palette creditsPalette()
{
    static const Palette p = buildCredits();
    return p;
}

const MaterialRamps& frontRamps() { return front().ramps; }
const MaterialRamps& creditsRamps()
{
    static const MaterialRamps r = buildCreditsRamps();
    return r;
}

}  // namespace assetgen
