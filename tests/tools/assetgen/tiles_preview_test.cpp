// docs/tiles.png and docs/tiles-recoloured.png are rebuilt from the
// datafiles; a rebuild must not change them unless the pictures changed.

#include <gtest/gtest.h>

#include <png.h>

#include "tests/tools/assetgen/test_files.h"
#include "tools/assetgen/lib/tiles/tiles_preview.h"

using namespace assetgen;

namespace {

TEST(TilePreview, AreValidPngsAndTheSameOnEveryRun)
{
    ScratchFile first("first");
    ScratchFile second("second");
    for (const ScratchFile* dir : {&first, &second})
        writeTileDocsPictures(COOPLA_TILE_DATAFILE, COOPLA_TILE_ANIMATION_DATAFILE, COOPLA_GLOBAL_DATAFILE, dir->path());
    for (const char* name : {"tiles.png", "tiles-recoloured.png"}) {
        const auto bytes = fileBytes(first.path() / name);
        ASSERT_GE(bytes.size(), 8u) << name;
        EXPECT_EQ(png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8), 0) << name;
        EXPECT_EQ(bytes, fileBytes(second.path() / name)) << name;
    }
}

}  // namespace
