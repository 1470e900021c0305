/*
 * Checks the small file helpers: an existence test that answers for missing files, a byte-for-byte
 * copy that overwrites a read-only target and leaves it owner-writable, and a case-blind
 * comparison of whole file names.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "ground/errors/error_registry.h"
#include "ground/files/file_utils.h"
#include "tests/support/temp_dir.h"

namespace {

// Keeps only the permission bits; if stat fails, info stays zeroed and the result is 0.
mode_t ModeOf(const std::string& path)
{
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

TEST(FileUtilsTest, FileExistsAnswersWithoutErrorForAMissingFile)
{
    TempDir dir;
    bool exists = true;
    EXPECT_EQ(FileExists(dir.File("missing.pmg"), &exists), 0);
    EXPECT_FALSE(exists);
    WriteBytes(dir.File("there.pmg"), {1});
    EXPECT_EQ(FileExists(dir.File("there.pmg"), &exists), 0);
    EXPECT_TRUE(exists);
}

TEST(FileUtilsTest, CopyFileCopiesEveryByte)
{
    TempDir dir;
    std::vector<unsigned char> bytes;
    // i * 7 truncated to a byte gives a pattern with period 256 across 70000 bytes, so a dropped
    // or shifted block changes the copy.
    for (int i = 0; i < 70000; ++i) bytes.push_back(static_cast<unsigned char>(i * 7));
    WriteBytes(dir.File("group.pmg"), bytes);
    EXPECT_EQ(CopyFile(dir.File("group.pmg"), dir.File("group.bak")), 0);
    EXPECT_EQ(ReadBytes(dir.File("group.bak")), bytes);
}

TEST(FileUtilsTest, CopyFileReplacesAReadOnlyDestinationAndAddsOwnerWrite)
{
    TempDir dir;
    WriteBytes(dir.File("group.pmg"), {1, 2, 3});
    chmod(dir.File("group.pmg").c_str(), 0444);
    WriteBytes(dir.File("group.bak"), {9, 9, 9, 9, 9});
    chmod(dir.File("group.bak").c_str(), 0444);

    EXPECT_EQ(CopyFile(dir.File("group.pmg"), dir.File("group.bak")), 0);
    EXPECT_EQ(ReadBytes(dir.File("group.bak")), (std::vector<unsigned char>{1, 2, 3}));
    // Only the owner-write bit is required, not an exact mode.
    EXPECT_TRUE(ModeOf(dir.File("group.bak")) & S_IWUSR);
}

TEST(FileUtilsTest, CopyFileOfAMissingSourceFails)
{
    TempDir dir;
    EXPECT_EQ(CopyFile(dir.File("missing.pmg"), dir.File("copy.pmg")), ERR_IO_NOT_FOUND);
}

TEST(FileUtilsTest, SameFileNameIgnoresCase)
{
    EXPECT_TRUE(SameFileName("levels/Easy_GP.PMG", "LEVELS/easy_gp.pmg"));
    // The whole name must match, so a trailing suffix makes it a different file.
    EXPECT_FALSE(SameFileName("easy.pmg", "easy.pmg.bak"));
    EXPECT_FALSE(SameFileName("a.pmg", "b.pmg"));
}

} // namespace
