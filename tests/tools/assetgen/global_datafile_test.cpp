// cpglobal.dat as built for the game: the objects the game takes over by
// position, and a build that is the same every time.

#include <allegro.h>
#include <gtest/gtest.h>

#include <memory>

#include "tools/assetgen/lib/datafile_writer.h"
#include "tools/assetgen/lib/global_datafile.h"
#include "tools/assetgen/lib/palette_source.h"
#include "tests/tools/assetgen/test_files.h"

using namespace assetgen;

namespace {

// Lets unique_ptr free the loaded datafile with Allegro's unload_datafile, so the file is also
// released when an ASSERT leaves the test early.
struct DatafileDeleter {
    void operator()(DATAFILE* d) const { unload_datafile(d); }
};

// The assets directory and main font file that the build hands to buildGlobalDatafile; both are
// compile definitions.
GlobalSources sources()
{
    return GlobalSources{COOPLA_ASSETS_DIR, COOPLA_MAIN_FONT_FILE};
}

TEST(GlobalDatafile, BuiltFileHoldsTheObjectsTheGameTakesOver)
{
    std::unique_ptr<DATAFILE, DatafileDeleter> data(load_datafile(COOPLA_GLOBAL_DATAFILE));
    ASSERT_TRUE(data) << "cannot load " << COOPLA_GLOBAL_DATAFILE;
    const DATAFILE* d = data.get();

    // Each row ties a position the game indexes by to the Allegro object type and DAT_NAME it must
    // carry, so a reordered, retyped or renamed object fails here.
    const struct {
        int index;
        int type;
        const char* name;
    } expected[] = {{kGlobalPalette, DAT_PALETTE, "STANDARD_PALETTE"},
                    {kGlobalSecondFont, DAT_FONT, "SECOND_FONT"},
                    {kGlobalMainFont, DAT_FONT, "MAIN_FONT"},
                    {kGlobalNumberFont, DAT_FONT, "NUMBER_FONT"},
                    {kGlobalBoards, DAT_BITMAP, "BACKGROUND_BOARDS"}};
    for (const auto& e : expected) {
        // ASSERT rather than EXPECT, because the index loop would otherwise read past the DAT_END
        // terminator of a short file.
        ASSERT_NE(d[e.index].type, DAT_END) << "object " << e.index << " missing";
        EXPECT_EQ(d[e.index].type, e.type) << "object " << e.index;
        EXPECT_STREQ(get_datafile_property(&d[e.index], DAT_NAME), e.name);
    }
    // The terminator must sit right after the last expected position, so the file holds exactly
    // kGlobalObjectCount objects and no extras.
    EXPECT_EQ(d[kGlobalObjectCount].type, DAT_END);

    // The palette object must match palette.txt entry by entry over all 256 entries, each
    // component compared separately so a failure names the entry.
    const Palette source = loadPaletteSource(COOPLA_ASSETS_DIR "/palette.txt");
    const auto* pal = static_cast<const RGB*>(d[kGlobalPalette].dat);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(pal[i].r, source[i].r) << i;
        EXPECT_EQ(pal[i].g, source[i].g) << i;
        EXPECT_EQ(pal[i].b, source[i].b) << i;
    }

    // All three fonts must be monochrome so the game can draw them in any colour. They must also
    // span exactly kFirstPrintable..kLastPrintable, and range -1 asks for the first and last glyph
    // of the whole font.
    for (int i : {kGlobalSecondFont, kGlobalMainFont, kGlobalNumberFont}) {
        auto* f = static_cast<FONT*>(d[i].dat);
        EXPECT_TRUE(is_mono_font(f)) << "font " << i << " must take any colour";
        EXPECT_EQ(get_font_range_begin(f, -1), static_cast<int>(kFirstPrintable));
        EXPECT_EQ(get_font_range_end(f, -1), static_cast<int>(kLastPrintable));
    }
    EXPECT_EQ(text_height(static_cast<FONT*>(d[kGlobalSecondFont].dat)), 8);

    // bitmap_color_depth takes a non-const BITMAP, hence the const_cast; the boards must be an
    // 8-bit 64 by 512 picture.
    const auto* boards = static_cast<BITMAP*>(d[kGlobalBoards].dat);
    EXPECT_EQ(bitmap_color_depth(const_cast<BITMAP*>(boards)), 8);
    EXPECT_EQ(boards->w, 64);
    EXPECT_EQ(boards->h, 512);
}

TEST(GlobalDatafile, TwoBuildsAreByteIdentical)
{
    ScratchFile first("first.dat");
    ScratchFile second("second.dat");
    // Two builds from the same sources must give the same bytes. Comparing with
    // COOPLA_GLOBAL_DATAFILE then tells a build that differs between runs apart from a built file
    // that is merely stale.
    writeDatafile(first.path(), buildGlobalDatafile(sources()));
    writeDatafile(second.path(), buildGlobalDatafile(sources()));
    const auto bytes = fileBytes(first.path());
    // An empty first file would make both equality checks pass trivially.
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes, fileBytes(second.path()));
    EXPECT_EQ(bytes, fileBytes(COOPLA_GLOBAL_DATAFILE)) << "the build's cpglobal.dat is out of date";
}

}  // namespace
