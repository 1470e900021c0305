/*
 * Checks writing through a temporary file that replaces the target only once the write finishes,
 * keeping the target's permissions and leaving no stray file, and that failures on a missing
 * directory or a full device are reported. It also checks the user data directory chosen from
 * XDG_DATA_HOME or HOME, and creation of nested directories.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "ground/files/safe_write.h"
#include "ground/files/user_directories.h"
#include "tests/support/temp_dir.h"

namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts names that do not start with a dot, which leaves out the . and .. entries.
int EntriesIn(const std::string& directory)
{
    int count = 0;
    DIR* dir = opendir(directory.c_str());
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] != '.') ++count;
    }
    closedir(dir);
    return count;
}

} // namespace

TEST(SafeWrite, ReplacesTheFileAndKeepsItsPermissions)
{
    TempDir dir;
    const std::string path = dir.File("group.pmg");
    ASSERT_EQ(WriteFileSafely(path, "old"), RESULT_OK);
    chmod(path.c_str(), 0640);
    // The second write replaces an existing file, so the 0640 mode set in between must carry over.
    ASSERT_EQ(WriteFileSafely(path, "new bytes"), RESULT_OK);
    EXPECT_EQ(ReadAll(path), "new bytes");
    struct stat info{};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // A single entry means no temporary is left beside the target.
    EXPECT_EQ(EntriesIn(dir.Path().string()), 1);
}

TEST(SafeWrite, AFailedWriteLeavesTheOldFileAndNoTemporary)
{
    TempDir dir;
    const std::string path = dir.File("group.pmg");
    ASSERT_EQ(WriteFileSafely(path, "old"), RESULT_OK);
    {
        SafeFileWrite write(path);
        ASSERT_EQ(write.begin(), RESULT_OK);
        // Bytes reach the temporary, but the write object goes out of scope without committing,
        // which must remove the temporary and keep the target as it was.
        std::ofstream(write.temporaryPath()) << "half a fi";
        // The writer failed: nothing is committed.
    }
    EXPECT_EQ(ReadAll(path), "old");
    EXPECT_EQ(EntriesIn(dir.Path().string()), 1);
}

TEST(SafeWrite, AMissingDirectoryIsAnError)
{
    TempDir dir;
    EXPECT_LT(WriteFileSafely(dir.File("missing/group.pmg"), "x"), 0);
}

TEST(SafeWrite, AFullDeviceIsAnError)
{
    // A device is written in place, never renamed over: the write fails.
    EXPECT_LT(WriteFileSafely("/dev/full", "x"), 0);
    // Confirms /dev/full really is a character device, so the failure above came from writing the
    // device itself.
    struct stat info{};
    ASSERT_EQ(stat("/dev/full", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
}

TEST(UserDirectories, FollowTheXdgVariablesAndIgnoreRelativeOnes)
{
    const char* oldData = std::getenv("XDG_DATA_HOME");
    const std::string saved = oldData ? oldData : "";
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("XDG_DATA_HOME", "/somewhere/data", 1);
    // An absolute XDG_DATA_HOME gets the program's subdirectory appended.
    EXPECT_EQ(UserDataDirectory(), "/somewhere/data/coopla");
    setenv("XDG_DATA_HOME", "relative/data", 1);
    setenv("HOME", "/home/player", 1);
    // A relative XDG_DATA_HOME is ignored and HOME/.local/share is used instead.
    EXPECT_EQ(UserDataDirectory(), "/home/player/.local/share/coopla");
    // Restores both variables so later tests see the environment they started with.
    if (oldData) setenv("XDG_DATA_HOME", saved.c_str(), 1); else unsetenv("XDG_DATA_HOME");
    setenv("HOME", savedHome.c_str(), 1);
}

TEST(UserDirectories, MakeDirectoriesCreatesParents)
{
    TempDir dir;
    const std::string path = dir.File("a/b/c");
    ASSERT_EQ(MakeDirectories(path), RESULT_OK);
    // A second call on a path that now exists still succeeds.
    EXPECT_EQ(MakeDirectories(path), RESULT_OK);
    struct stat info{};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
}
