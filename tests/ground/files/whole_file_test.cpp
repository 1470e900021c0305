/*
 * Checks ReadWholeFile against its size limit, including a device with no end, and its error codes
 * for a directory and a missing file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ground/files/whole_file.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(WholeFile, ReadsUpToTheLimit)
{
    TempDir dir;
    const std::string path = dir.File("text");
    std::ofstream(path) << "twelve bytes";
    std::string contents;
    // The limit is inclusive: twelve bytes pass with a limit of 12 and fail with 11, and the
    // refused read leaves contents empty.
    EXPECT_EQ(ReadWholeFile(path, 12, &contents), RESULT_OK);
    EXPECT_EQ(contents, "twelve bytes");
    EXPECT_EQ(ReadWholeFile(path, 11, &contents), ERR_IO_TOO_BIG);
    EXPECT_EQ(contents, "");
}

// /dev/zero never ends, and a character device has no size to check first.
TEST(WholeFile, RefusesAnEndlessFile)
{
    std::string contents;
    EXPECT_EQ(ReadWholeFile("/dev/zero", 1 << 20, &contents), ERR_IO_TOO_BIG);
    EXPECT_EQ(contents.size(), 0u);
}

TEST(WholeFile, NamesWhatCannotBeRead)
{
    TempDir dir;
    std::string contents;
    // A directory is reported as ERR_IO_IS_DIRECTORY rather than as a failed read.
    EXPECT_EQ(ReadWholeFile(dir.Path().string(), 100, &contents), ERR_IO_IS_DIRECTORY);
    EXPECT_EQ(ReadWholeFile(dir.File("missing"), 100, &contents), ERR_IO_NOT_FOUND);
}

} // namespace
