// The pictures in docs/ are rebuilt by the generator; a rebuild must not
// change them unless their sources changed.

#include <gtest/gtest.h>

#include <png.h>

#include <cstdio>

#include "tools/assetgen/lib/docs_pictures.h"
#include "tests/tools/assetgen/test_files.h"

using namespace assetgen;

namespace {

// The files each test expects to find in the output directory.
const char* const kPictures[] = {"palette.png", "font-main.png", "font-second.png", "font-number.png", "boards.png"};

TEST(DocsPictures, AreWrittenAsValidPngs)
{
    ScratchFile dir("pictures");
    writeGlobalDocsPictures(COOPLA_GLOBAL_DATAFILE, dir.path());
    for (const char* name : kPictures) {
        const auto bytes = fileBytes(dir.path() / name);
        // png_sig_cmp compares the first 8 bytes against the PNG signature, so a shorter file is
        // rejected before the comparison.
        ASSERT_GE(bytes.size(), 8u) << name;
        EXPECT_EQ(png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8), 0) << name;
    }
}

TEST(DocsPictures, TwoRunsGiveIdenticalFiles)
{
    ScratchFile first("first");
    ScratchFile second("second");
    writeGlobalDocsPictures(COOPLA_GLOBAL_DATAFILE, first.path());
    writeGlobalDocsPictures(COOPLA_GLOBAL_DATAFILE, second.path());
    // Whole-file byte comparison, so anything in the output that varies between runs makes this
    // test fail.
    for (const char* name : kPictures) EXPECT_EQ(fileBytes(first.path() / name), fileBytes(second.path() / name)) << name;
}

}  // namespace
