// cptiles.dat and cptanim.dat as built for the game: every object a bitmap
// of its size, the exit data of tile_exits.txt as properties in the order
// the loader relies on, and the same bytes on every build.

#include <allegro.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tools/assetgen/lib/datafile_writer.h"
#include "tools/assetgen/lib/tiles/tiles_datafile.h"
#include "tools/assetgen/lib/tiles/tiles_layout.h"
#include "tests/tools/assetgen/test_files.h"

using namespace assetgen;

namespace {

// Lets unique_ptr release a datafile with unload_datafile. The datafile is then freed even when an
// ASSERT leaves the test early.
struct DatafileDeleter {
    void operator()(DATAFILE* d) const { unload_datafile(d); }
};
using DatafilePtr = std::unique_ptr<DATAFILE, DatafileDeleter>;

// Walks the property array until DAT_END (or a null array). Each 32-bit type is turned back into
// four characters, starting from the high byte, so DAT_ID('E','X','T','0') becomes "EXT0".
std::vector<std::string> propertyIds(const DATAFILE& object)
{
    std::vector<std::string> ids;
    for (const DATAFILE_PROPERTY* p = object.prop; p && p->type != DAT_END; ++p) {
        const int t = p->type;
        ids.push_back({static_cast<char>(t >> 24), static_cast<char>(t >> 16), static_cast<char>(t >> 8),
                       static_cast<char>(t)});
    }
    return ids;
}

// The loaded datafile is an array of objects. Each tile picture must be an 8-bit bitmap with the
// size and name the layout gives it. The entry after the last picture must be DAT_END, so the file
// holds no extra objects.
TEST(TileDatafile, BuiltFileHoldsEveryPictureAtItsSize)
{
    DatafilePtr data(load_datafile(COOPLA_TILE_DATAFILE));
    ASSERT_TRUE(data) << "cannot load " << COOPLA_TILE_DATAFILE;
    for (int object = 0; object < kTilePictureCount; ++object) {
        const DATAFILE& d = data.get()[object];
        ASSERT_EQ(d.type, DAT_BITMAP) << "object " << object;
        auto* bmp = static_cast<BITMAP*>(d.dat);
        EXPECT_EQ(bitmap_color_depth(bmp), 8) << object;
        EXPECT_EQ(bmp->w, tilePictureSize(object).width) << object;
        EXPECT_EQ(bmp->h, tilePictureSize(object).height) << object;
        EXPECT_STREQ(get_datafile_property(&d, DAT_NAME), tilePictureName(object).c_str());
    }
    EXPECT_EQ(data.get()[kTilePictureCount].type, DAT_END);
}

// Only the first kPlaceableTileCount objects carry exit data. Every object after them has just a
// NAME property.
TEST(TileDatafile, TilesCarryTheExitDataInLoaderOrder)
{
    DatafilePtr data(load_datafile(COOPLA_TILE_DATAFILE));
    ASSERT_TRUE(data);
    // There is one record per placeable tile, in object order, so record i describes object i.
    const std::vector<TileExitRecord> records = readTileExitData(COOPLA_ASSETS_DIR);
    ASSERT_EQ(records.size(), static_cast<std::size_t>(kPlaceableTileCount));
    const std::vector<std::string> order = {"NAME", "EXIT", "EXT0", "EXT1", "EXT2", "EXT3", "EXT4",
                                            "EXT5", "EXT6", "EXT7", "FLHC", "FLVC", "ROTC"};
    // The EXT0 to EXT7 ids are kept in a table so that the loop below can index them with n.
    static const int kExtIds[8] = {DAT_ID('E', 'X', 'T', '0'), DAT_ID('E', 'X', 'T', '1'), DAT_ID('E', 'X', 'T', '2'),
                                   DAT_ID('E', 'X', 'T', '3'), DAT_ID('E', 'X', 'T', '4'), DAT_ID('E', 'X', 'T', '5'),
                                   DAT_ID('E', 'X', 'T', '6'), DAT_ID('E', 'X', 'T', '7')};
    for (int i = 0; i < kPlaceableTileCount; ++i) {
        const DATAFILE& d = data.get()[i];
        const TileProperties& want = records[static_cast<std::size_t>(i)].properties;
        // The loader copies EXTn texts as the third to tenth properties.
        EXPECT_EQ(propertyIds(d), order) << "tile " << i;
        // Each property is compared with the value that readTileExitData gives for that tile.
        EXPECT_EQ(get_datafile_property(&d, DAT_ID('E', 'X', 'I', 'T')), want.exit) << i;
        for (int n = 0; n < 8; ++n)
            EXPECT_EQ(get_datafile_property(&d, kExtIds[n]), want.ext[static_cast<std::size_t>(n)]) << i << " EXT" << n;
        EXPECT_EQ(get_datafile_property(&d, DAT_ID('F', 'L', 'H', 'C')), want.flhc) << i;
        EXPECT_EQ(get_datafile_property(&d, DAT_ID('F', 'L', 'V', 'C')), want.flvc) << i;
        EXPECT_EQ(get_datafile_property(&d, DAT_ID('R', 'O', 'T', 'C')), want.rotc) << i;
    }
    // Pictures past the placeable tiles must carry nothing but their name.
    for (int i = kPlaceableTileCount; i < kTilePictureCount; ++i)
        EXPECT_EQ(propertyIds(data.get()[i]), std::vector<std::string>{"NAME"}) << i;
}

// Every face frame must be a 32-by-32 bitmap, and the entry after the last frame must be DAT_END.
TEST(TileDatafile, AnimationFileHoldsTheFaceFrames)
{
    DatafilePtr data(load_datafile(COOPLA_TILE_ANIMATION_DATAFILE));
    ASSERT_TRUE(data) << "cannot load " << COOPLA_TILE_ANIMATION_DATAFILE;
    for (int object = 0; object < kAnimationPictureCount; ++object) {
        ASSERT_EQ(data.get()[object].type, DAT_BITMAP) << object;
        auto* bmp = static_cast<BITMAP*>(data.get()[object].dat);
        EXPECT_EQ(bmp->w, 32);
        EXPECT_EQ(bmp->h, 32);
    }
    EXPECT_EQ(data.get()[kAnimationPictureCount].type, DAT_END);
}

// Same sources, same bytes; and the built files are the ones the sources give.
TEST(TileDatafile, BuildsAreIdenticalAndUpToDate)
{
    // Pairs each builder with the built file it must reproduce. The tile builder needs the assets
    // directory, so it is wrapped in a capture-free lambda, which converts to the same
    // function-pointer type as the animation builder.
    const struct {
        std::vector<DatafileObject> (*build)();
        const char* built;
    } files[] = {{[] { return buildTileDatafile(COOPLA_ASSETS_DIR); }, COOPLA_TILE_DATAFILE},
                 {buildTileAnimationDatafile, COOPLA_TILE_ANIMATION_DATAFILE}};
    for (const auto& f : files) {
        ScratchFile first("first.dat");
        ScratchFile second("second.dat");
        // Builds each file twice, into separate scratch paths. The first comparison shows that
        // building is repeatable. The second shows that the built file matches what the current
        // sources produce.
        writeDatafile(first.path(), f.build());
        writeDatafile(second.path(), f.build());
        EXPECT_EQ(fileBytes(first.path()), fileBytes(second.path())) << f.built;
        EXPECT_EQ(fileBytes(first.path()), fileBytes(f.built)) << f.built << " is out of date";
    }
}

}  // namespace
