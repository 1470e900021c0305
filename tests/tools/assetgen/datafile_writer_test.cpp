// Datafiles written by our writer must load through Allegro's own
// load_datafile with every object, property and value intact.

#include <allegro.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "tools/assetgen/lib/datafile_writer.h"
#include "tests/tools/assetgen/test_files.h"

using namespace assetgen;

namespace assetgen {
// gtest finds PrintTo by argument-dependent lookup, so it has to sit in namespace assetgen beside
// Packing. It names the parameter in failure messages.
void PrintTo(Packing p, std::ostream* os)
{
    *os << (p == Packing::Packed ? "packed" : "unpacked");
}
}  // namespace assetgen

namespace {

// Lets a unique_ptr own a loaded datafile, so unload_datafile runs on every exit, including an
// ASSERT that returns early.
struct DatafileDeleter {
    void operator()(DATAFILE* d) const { unload_datafile(d); }
};
using LoadedDatafile = std::unique_ptr<DATAFILE, DatafileDeleter>;

// Each pixel is (x*37 + y*101) & 0xFF. For example, (2, 1) gives 74 + 101 = 175. The value changes
// along both axes, so swapped rows or columns show up as mismatches.
IndexedImage patternImage(int w, int h)
{
    IndexedImage image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.set(x, y, static_cast<std::uint8_t>((x * 37 + y * 101) & 0xFF));
    return image;
}

// Every channel stays within the 6-bit range 0..63. For example, i = 100 gives r = 36, g = 25 % 64
// = 25 and b = 63 - 36 = 27.
Palette rampPalette()
{
    Palette p{};
    for (int i = 0; i < 256; ++i)
        p[i] = Rgb6{static_cast<std::uint8_t>(i % 64), static_cast<std::uint8_t>((i / 4) % 64),
                    static_cast<std::uint8_t>(63 - i % 64)};
    return p;
}

// A pixel has ink where (x + 2y) % 3 == 0. For example, (1, 1) gives 3, which is ink, and (1, 0)
// gives 1, which is not.
MonoGlyph patternGlyph(int w, int h)
{
    MonoGlyph g(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) g.setInk(x, y, (x + 2 * y) % 3 == 0);
    return g;
}

// Two ranges; widths of 1, 8, 9 and 17 pixels cover one, two and three
// bytes per glyph row. (Allegro draws glyphs shorter than the font lower
// down; ours are all as tall as their font.)
MonoFont testFont()
{
    // The letters cover 'A' to 'C' and the digits cover '0' and '1'. expectFont checks both ends
    // of each range and every glyph in between.
    MonoFontRange letters{'A', {patternGlyph(1, 7), patternGlyph(8, 7), patternGlyph(9, 7)}};
    MonoFontRange digits{'0', {patternGlyph(17, 7), patternGlyph(3, 7)}};
    return MonoFont{{letters, digits}};
}

Sample sample8()
{
    Sample s;
    s.bits = 8;
    s.frequency = 11025;
    // The values include both ends of the unsigned 8-bit range.
    s.data8 = {0, 64, 128, 192, 255};
    return s;
}

Sample sample16Stereo()
{
    Sample s;
    s.bits = 16;
    s.stereo = true;
    s.frequency = 44100;
    // The values include both int16 extremes and a ±1 pair, which the 0x8000 flip in expectSample
    // maps to distinct unsigned values.
    s.data16 = {-32768, 32767, 0, -1, 1234, -1234};
    return s;
}

Midi testMidi()
{
    Midi m;
    m.divisions = 480;
    // Only tracks 0 and 5 carry data. expectMidi checks all 32 tracks, so the empty ones must load
    // back with length 0.
    m.tracks[0] = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xFF, 0x2F, 0x00};
    m.tracks[5] = {0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00};
    return m;
}

// The test reads the loaded objects by position (d[0] to d[7]), so this order has to match the
// indices used there.
std::vector<DatafileObject> allKinds()
{
    std::vector<DatafileObject> objects;
    objects.push_back(paletteObject("PAL", rampPalette()));
    objects.push_back(bitmapObject("PICTURE", patternImage(13, 7)));
    // Includes a "-1" value and a three-digit value, to show that property values come back as the
    // exact text given.
    objects.back().properties = {{fourCC("EXIT"), "255"}, {fourCC("FLHC"), "2"}, {fourCC("EXT0"), "-1"}};
    objects.push_back(fontObject("FONT", testFont()));
    objects.push_back(sampleObject("MONO8", sample8()));
    objects.push_back(sampleObject("STEREO16", sample16Stereo()));
    objects.push_back(midiObject("TUNE", testMidi()));
    objects.push_back(dataObject("BYTES", {0, 1, 2, 254, 255}));
    objects.push_back(dataObject("TEXT", {'h', 'i'}, fourCC("TEXT")));
    return objects;
}

// The char(&)[5] parameter accepts only a four-letter literal plus its terminator, which supplies
// the four characters DAT_ID needs.
std::string property(const DATAFILE& object, const char (&id)[5])
{
    return get_datafile_property(&object, DAT_ID(id[0], id[1], id[2], id[3]));
}

// An ASSERT inside a void helper returns from the helper only, and the calling test carries on
// with its next check.
void expectBitmap(const DATAFILE& object, const IndexedImage& expected)
{
    ASSERT_EQ(object.type, DAT_BITMAP);
    auto* bmp = static_cast<BITMAP*>(object.dat);
    ASSERT_EQ(bitmap_color_depth(bmp), 8);
    ASSERT_EQ(bmp->w, expected.width);
    ASSERT_EQ(bmp->h, expected.height);
    // An ASSERT per pixel stops at the first mismatch and reports its coordinates, instead of
    // flooding the output.
    for (int y = 0; y < bmp->h; ++y)
        for (int x = 0; x < bmp->w; ++x) ASSERT_EQ(getpixel(bmp, x, y), expected.at(x, y)) << x << "," << y;
}

void expectPalette(const DATAFILE& object, const Palette& expected)
{
    ASSERT_EQ(object.type, DAT_PALETTE);
    const auto* pal = static_cast<const RGB*>(object.dat);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(pal[i].r, expected[i].r) << i;
        EXPECT_EQ(pal[i].g, expected[i].g) << i;
        EXPECT_EQ(pal[i].b, expected[i].b) << i;
    }
}

// Draws the character in colour 9 at (1, 1) on a bitmap one pixel larger on every side. Each glyph
// pixel must be 9 exactly where the glyph has ink. The width check comes first, so a wrong advance
// stops the test before any pixels are compared.
void expectGlyphDrawn(FONT* f, std::uint32_t ch, const MonoGlyph& g)
{
    char text[8] = {};
    usetc(text, static_cast<int>(ch));
    ASSERT_EQ(text_length(f, text), g.width) << "character " << ch;
    BITMAP* bmp = create_bitmap_ex(8, g.width + 2, g.height + 2);
    // The bitmap is cleared to 0 and the text is drawn with background 0, so only ink pixels can
    // become 9.
    clear_to_color(bmp, 0);
    textout_ex(bmp, f, text, 1, 1, 9, 0);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            EXPECT_EQ(getpixel(bmp, x + 1, y + 1) == 9, g.ink(x, y)) << "character " << ch << " at " << x << "," << y;
    destroy_bitmap(bmp);
}

void expectFont(const DATAFILE& object, const MonoFont& expected)
{
    ASSERT_EQ(object.type, DAT_FONT);
    auto* f = static_cast<FONT*>(object.dat);
    ASSERT_TRUE(is_mono_font(f));
    ASSERT_EQ(get_font_ranges(f), static_cast<int>(expected.ranges.size()));
    EXPECT_EQ(text_height(f), expected.height());
    for (std::size_t r = 0; r < expected.ranges.size(); ++r) {
        EXPECT_EQ(get_font_range_begin(f, static_cast<int>(r)), static_cast<int>(expected.ranges[r].first));
        EXPECT_EQ(get_font_range_end(f, static_cast<int>(r)), static_cast<int>(expected.ranges[r].last()));
        for (std::size_t i = 0; i < expected.ranges[r].glyphs.size(); ++i)
            expectGlyphDrawn(f, expected.ranges[r].first + static_cast<std::uint32_t>(i), expected.ranges[r].glyphs[i]);
    }
}

void expectSample(const DATAFILE& object, const Sample& expected)
{
    ASSERT_EQ(object.type, DAT_SAMPLE);
    const auto* s = static_cast<const SAMPLE*>(object.dat);
    EXPECT_EQ(s->bits, expected.bits);
    EXPECT_EQ(s->stereo != 0, expected.stereo);
    EXPECT_EQ(s->freq, expected.frequency);
    // An ASSERT, because the data loops below read as many entries as the expected vectors hold.
    ASSERT_EQ(s->len, expected.frames());
    if (expected.bits == 8) {
        const auto* data = static_cast<const unsigned char*>(s->data);
        for (std::size_t i = 0; i < expected.data8.size(); ++i) EXPECT_EQ(data[i], expected.data8[i]) << i;
    } else {
        // Allegro keeps 16-bit samples unsigned, silence at 0x8000.
        const auto* data = static_cast<const unsigned short*>(s->data);
        for (std::size_t i = 0; i < expected.data16.size(); ++i)
            EXPECT_EQ(data[i], static_cast<std::uint16_t>(expected.data16[i]) ^ 0x8000) << i;
    }
}

void expectMidi(const DATAFILE& object, const Midi& expected)
{
    ASSERT_EQ(object.type, DAT_MIDI);
    const auto* m = static_cast<const MIDI*>(object.dat);
    EXPECT_EQ(m->divisions, expected.divisions);
    // Walks all 32 track slots, so a track that was written by mistake is caught as well as one
    // that is missing.
    for (int t = 0; t < 32; ++t) {
        ASSERT_EQ(m->track[t].len, static_cast<int>(expected.tracks[t].size())) << "track " << t;
        // Empty tracks are skipped, since they have no bytes to compare.
        if (m->track[t].len > 0) {
            EXPECT_EQ(0, std::memcmp(m->track[t].data, expected.tracks[t].data(), expected.tracks[t].size()));
        }
    }
}

void expectRaw(const DATAFILE& object, std::uint32_t type, const std::vector<std::uint8_t>& bytes)
{
    ASSERT_EQ(static_cast<std::uint32_t>(object.type), type);
    ASSERT_EQ(object.size, static_cast<long>(bytes.size()));
    EXPECT_EQ(0, std::memcmp(object.dat, bytes.data(), bytes.size()));
}

// Every TEST_P below runs once with a packed file and once with an unpacked one.
class DatafileRoundTrip : public ::testing::TestWithParam<Packing> {};

TEST_P(DatafileRoundTrip, EveryObjectLoadsBackThroughAllegro)
{
    ScratchFile file("all.dat");
    const auto objects = allKinds();
    writeDatafile(file.path(), objects, GetParam());

    LoadedDatafile data(load_datafile(file.path().c_str()));
    ASSERT_TRUE(data) << "load_datafile refused the file";
    const DATAFILE* d = data.get();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // This is an ASSERT so that the loop stops at the DAT_END terminator instead of reading
        // past it.
        ASSERT_NE(d[i].type, DAT_END) << "only " << i << " objects loaded";
        EXPECT_EQ(property(d[i], "NAME"), objects[i].name);
    }
    // The terminator must come right after the last object, so that no extra objects are written.
    EXPECT_EQ(d[objects.size()].type, DAT_END);

    expectPalette(d[0], rampPalette());
    expectBitmap(d[1], patternImage(13, 7));
    expectFont(d[2], testFont());
    expectSample(d[3], sample8());
    expectSample(d[4], sample16Stereo());
    expectMidi(d[5], testMidi());
    expectRaw(d[6], fourCC("DATA"), {0, 1, 2, 254, 255});
    expectRaw(d[7], fourCC("TEXT"), {'h', 'i'});
}

TEST_P(DatafileRoundTrip, PropertiesKeepTheirValuesAndOrder)
{
    ScratchFile file("props.dat");
    writeDatafile(file.path(), allKinds(), GetParam());
    LoadedDatafile data(load_datafile(file.path().c_str()));
    ASSERT_TRUE(data);
    const DATAFILE& tile = data.get()[1];
    EXPECT_EQ(property(tile, "EXIT"), "255");
    EXPECT_EQ(property(tile, "FLHC"), "2");
    EXPECT_EQ(property(tile, "EXT0"), "-1");
    EXPECT_EQ(property(tile, "ROTC"), "");  // absent reads as empty

    // The name first, then the others as given: code reads some by position.
    const std::uint32_t order[] = {fourCC("NAME"), fourCC("EXIT"), fourCC("FLHC"), fourCC("EXT0")};
    // NAME comes first and the others follow in the order they were given.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(static_cast<std::uint32_t>(tile.prop[i].type), order[i]) << i;
    // Exactly four properties, so none are written twice.
    EXPECT_EQ(tile.prop[4].type, DAT_END);
}

// Byte equality of two runs means that nothing in the output depends on time or on memory
// addresses.
TEST_P(DatafileRoundTrip, SameObjectsGiveTheSameBytes)
{
    ScratchFile first("first.dat");
    ScratchFile second("second.dat");
    writeDatafile(first.path(), allKinds(), GetParam());
    writeDatafile(second.path(), allKinds(), GetParam());
    const auto bytes = fileBytes(first.path());
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes, fileBytes(second.path()));
}

INSTANTIATE_TEST_SUITE_P(Packing, DatafileRoundTrip, ::testing::Values(Packing::Packed, Packing::Unpacked),
                         [](const auto& info) { return info.param == Packing::Packed ? "Packed" : "Unpacked"; });

TEST(DatafileWriter, MalformedObjectFailsAndLeavesNoFile)
{
    ScratchFile file("bad.dat");
    IndexedImage broken(4, 4);
    // A 4x4 image should hold 16 pixels; after this it holds 15.
    broken.pixels.pop_back();
    EXPECT_THROW(writeDatafile(file.path(), {bitmapObject("BROKEN", broken)}), std::runtime_error);
    // The writer has to remove a partly written file when it fails.
    EXPECT_FALSE(std::filesystem::exists(file.path()));
}

TEST(DatafileWriter, UnwritablePathFails)
{
    // The parent directory does not exist, so the file cannot be opened.
    EXPECT_THROW(writeDatafile("/nonexistent-dir/x.dat", {dataObject("X", {1})}), std::runtime_error);
}

}  // namespace
