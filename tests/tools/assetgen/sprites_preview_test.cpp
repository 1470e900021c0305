// docs/sprites.png is rebuilt from the datafiles; a rebuild must not change
// it unless the pictures changed.

#include <gtest/gtest.h>

#include <png.h>

#include "tools/assetgen/lib/sprites/sprites_preview.h"
#include "tests/tools/assetgen/test_files.h"

using namespace assetgen;

namespace {

TEST(SpritePreview, IsAValidPngAndTheSameOnEveryRun)
{
    ScratchFile first("first");
    ScratchFile second("second");
    writeSpriteDocsPicture(COOPLA_SPRITE_DATAFILE, COOPLA_GLOBAL_DATAFILE, first.path());
    writeSpriteDocsPicture(COOPLA_SPRITE_DATAFILE, COOPLA_GLOBAL_DATAFILE, second.path());
    const auto bytes = fileBytes(first.path() / "sprites.png");
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8), 0);
    EXPECT_EQ(bytes, fileBytes(second.path() / "sprites.png"));
}

}  // namespace
