// cpsprite.dat as built for the game: the object layout that docs/sprites.md
// gives the sprite loader, the colours the pictures may use, and a build that
// is the same every time.

#include <allegro.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tools/assetgen/lib/datafile_writer.h"
#include "tools/assetgen/lib/sprites/sprites_datafile.h"
#include "tools/assetgen/lib/sprites/sprites_layout.h"
#include "tests/tools/assetgen/test_files.h"

using namespace assetgen;

namespace {

// Lets the unique_ptr free the datafile with unload_datafile even when an ASSERT ends a test
// early.
struct DatafileDeleter {
    void operator()(DATAFILE* d) const { unload_datafile(d); }
};
using DatafilePtr = std::unique_ptr<DATAFILE, DatafileDeleter>;

DatafilePtr loadBuilt()
{
    // Holds null when the file cannot be loaded, so each caller must check it before indexing.
    return DatafilePtr(load_datafile(COOPLA_SPRITE_DATAFILE));
}

const std::vector<IndexedImage>& pictures()
{
    // Draws every sprite picture from the text sources once; the tests index it with the layout's
    // object numbers.
    static const std::vector<IndexedImage> all = drawSpritePictures(COOPLA_ASSETS_DIR "/sprites");
    return all;
}

TEST(SpriteDatafile, BuiltFileHoldsEveryPictureOfTheLayout)
{
    DatafilePtr data = loadBuilt();
    ASSERT_TRUE(data) << "cannot load " << COOPLA_SPRITE_DATAFILE;
    const DATAFILE* d = data.get();
    const auto& layout = spriteLayout();
    // The layout must have exactly one entry per object the datafile holds.
    ASSERT_EQ(static_cast<int>(layout.size()), kSpriteObjectCount);
    for (const SpritePicture& p : layout) {
        // ASSERT before reading the type and data, so a short file stops the test instead of
        // reading past its terminator.
        ASSERT_NE(d[p.object].type, DAT_END) << "object " << p.object << " missing";
        ASSERT_EQ(d[p.object].type, DAT_BITMAP) << p.name;
        EXPECT_STREQ(get_datafile_property(&d[p.object], DAT_NAME), p.name.c_str());
        auto* bmp = static_cast<BITMAP*>(d[p.object].dat);
        EXPECT_EQ(bitmap_color_depth(bmp), 8) << p.name;
        EXPECT_EQ(bmp->w, p.frameWidth) << p.name;
        // A picture stacks its frames vertically, frameWidth wide: 12 frames of height 11 make a
        // bitmap 132 rows high.
        EXPECT_EQ(bmp->h, p.frameHeight * p.frames()) << p.name;
        EXPECT_EQ(bmp->h % p.frames(), 0) << p.name << ": frames must cut evenly";
    }
    // The terminator must follow the last layout object directly, so the file has no extra
    // objects.
    EXPECT_EQ(d[kSpriteObjectCount].type, DAT_END);
}

// The rows of docs/sprites.md, one case per kind of picture.
TEST(SpriteDatafile, LayoutIsTheDocumentedOne)
{
    // One row per kind of picture, usually its first or last object. parts holds the layout's own
    // list of frame counts, such as 16 and 8 for BOMB, compared as a whole vector.
    const struct {
        int object;
        const char* name;
        int frameWidth, frameHeight;
        std::vector<int> parts;
    } documented[] = {
        {0, "CHICKEN_UL", 12, 11, {12}},
        {5, "CHICKEN_R", 14, 11, {12}},
        {7, "CHICKEN_D", 10, 11, {12}},
        {8, "SUPERCHICKEN_UL", 12, 11, {4}},
        {20, "DUCK_L", 14, 11, {12}},
        {30, "SUPERDUCK_U", 10, 11, {4}},
        {32, "EGG_GREEN_UL", 8, 7, {12}},
        {47, "EGG_RED_D", 8, 7, {12}},
        {48, "EGG_BLUE_UL", 8, 7, {12}},
        {56, "EGG_YELLOW_UL", 8, 7, {12}},
        {71, "DUCKEGG_D", 8, 7, {12}},
        {72, "FIGHT_CLOUD", 14, 11, {8}},
        {73, "DESTROYED", 10, 10, {1}},
        {74, "BOMB", 32, 32, {16, 8}},
        {75, "CHICKEN_FLYING", 14, 11, {1}},
        {76, "DUCK_FLYING", 14, 11, {1}},
        {77, "CHICKEN_FEATHERS", 20, 20, {24}},
        {78, "DUCK_FEATHERS", 20, 20, {24}},
        {79, "CHICKEN_FEATHER_BURST_UL", 24, 24, {10}},
        {94, "DUCK_FEATHER_BURST_D", 24, 24, {10}},
        {95, "EGG_GREEN_SHELL_BURST_UL", 16, 16, {10}},
        {127, "DUCKEGG_SHELL_BURST_UL", 16, 16, {10}},
        {134, "DUCKEGG_SHELL_BURST_D", 16, 16, {10}},
        {135, "CHICKEN_BLOWN_UP", 16, 14, {1, 2, 1, 10}},
        {136, "DUCK_BLOWN_UP", 16, 14, {1, 2, 1, 10}},
        {137, "EGG_GREEN_BLOWN_UP", 10, 9, {1, 1, 1, 5}},
        {141, "DUCKEGG_BLOWN_UP", 10, 9, {1, 1, 1, 5}},
        {142, "PICKUP_EXTRA_TIME_CHICKEN", 32, 32, {12}},
        {143, "PICKUP_EXTRA_TIME_DUCK", 32, 32, {8}},
        {144, "PICKUP_SUPER", 24, 24, {12}},
        {145, "PICKUP_RADIOACTIVE", 24, 24, {14}},
        {146, "PICKUP_KEY_CHICKEN_GREEN", 32, 32, {11}},
        {153, "PICKUP_KEY_DUCK_YELLOW", 32, 32, {10}},
        {154, "PICKUP_MINIMUM_SPEED", 32, 32, {16}},
    };
    const auto& layout = spriteLayout();
    for (const auto& row : documented) {
        SCOPED_TRACE(row.name);
        // ASSERT guards the layout index, since a short layout would otherwise be read out of
        // range.
        ASSERT_LT(row.object, static_cast<int>(layout.size()));
        // Reading layout by object number only works if the layout's position and its object field
        // agree, which the next check also confirms.
        const SpritePicture& p = layout[static_cast<std::size_t>(row.object)];
        EXPECT_EQ(p.object, row.object);
        EXPECT_EQ(p.name, row.name);
        EXPECT_EQ(p.frameWidth, row.frameWidth);
        EXPECT_EQ(p.frameHeight, row.frameHeight);
        EXPECT_EQ(p.parts, row.parts);
    }
}

TEST(SpriteDatafile, NamesAreUnique)
{
    const auto& layout = spriteLayout();
    // Compares each pair once, j always after i, so every name appears once only.
    for (std::size_t i = 0; i < layout.size(); ++i)
        for (std::size_t j = i + 1; j < layout.size(); ++j) EXPECT_NE(layout[i].name, layout[j].name);
}

// 0 is transparency; 240-255 belong to the background boards, their shadows
// and the shadow marker, so a sprite must not use them.
TEST(SpriteDatafile, PicturesUseOnlySpriteColours)
{
    const auto& layout = spriteLayout();
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const IndexedImage& picture = pictures()[i];
        int drawn = 0, transparent = 0;
        // Counts transparent (0) and drawn pixels separately; every drawn pixel must be below 240.
        for (const std::uint8_t p : picture.pixels) {
            if (p == 0) {
                ++transparent;
                continue;
            }
            ++drawn;
            EXPECT_LT(p, 240) << layout[i].name << " uses background entry " << int(p);
        }
        // A picture needs at least one drawn and one transparent pixel, so a blank or fully filled
        // picture fails.
        EXPECT_GT(drawn, 0) << layout[i].name;
        EXPECT_GT(transparent, 0) << layout[i].name << " has no transparent pixel";
    }
}

TEST(SpriteDatafile, BuiltFileHoldsExactlyThePictures)
{
    DatafilePtr data = loadBuilt();
    ASSERT_TRUE(data);
    for (const SpritePicture& p : spriteLayout()) {
        // The built bitmaps must equal the freshly drawn pictures; line[y][x] reads the 8-bit
        // index of a pixel.
        auto* bmp = static_cast<BITMAP*>(data.get()[p.object].dat);
        const IndexedImage& picture = pictures()[static_cast<std::size_t>(p.object)];
        ASSERT_EQ(bmp->w, picture.width);
        ASSERT_EQ(bmp->h, picture.height);
        // Differences are counted rather than asserted, so a failure reports the total for each
        // picture without stopping at the first pixel.
        int differing = 0;
        for (int y = 0; y < bmp->h; ++y)
            for (int x = 0; x < bmp->w; ++x) differing += bmp->line[y][x] != picture.at(x, y);
        EXPECT_EQ(differing, 0) << p.name;
    }
}

TEST(SpriteDatafile, TwoBuildsAreByteIdentical)
{
    ScratchFile first("first.dat");
    ScratchFile second("second.dat");
    // Two builds from the same assets must match byte for byte. Matching the built cpsprite.dat as
    // well shows the file is up to date.
    writeDatafile(first.path(), buildSpriteDatafile(COOPLA_ASSETS_DIR));
    writeDatafile(second.path(), buildSpriteDatafile(COOPLA_ASSETS_DIR));
    const auto bytes = fileBytes(first.path());
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes, fileBytes(second.path()));
    EXPECT_EQ(bytes, fileBytes(COOPLA_SPRITE_DATAFILE)) << "the build's cpsprite.dat is out of date";
}

}  // namespace
