/*
 * Checks how SettingsDirectory chooses between the player's configuration directory and the data
 * directory. The player's directory wins only once it holds a coopla.ini, and a missing or empty
 * configuration path gives the data directory.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ground/settings/settings_location.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(SettingsLocationTest, ThePlayersOwnFileWinsOverTheDataDirectorys)
{
    TempDir dir;
    const fs::path user = dir.Path() / "config" / "coopla";
    const fs::path data = dir.Path() / "data";
    fs::create_directories(user);
    fs::create_directories(data);
    WriteBytes((data / "coopla.ini").string(), {'\n'});

    EXPECT_EQ(SettingsDirectory(user.string(), data.string()), data.string()) << "no coopla.ini of the player's";
    // Writing the player's own file is what switches the same call to the player's directory.
    WriteBytes((user / "coopla.ini").string(), {'\n'});
    EXPECT_EQ(SettingsDirectory(user.string(), data.string()), user.string());
}

TEST(SettingsLocationTest, AMissingConfigurationDirectoryMeansTheDataDirectory)
{
    TempDir dir;
    EXPECT_EQ(SettingsDirectory((dir.Path() / "nowhere" / "coopla").string(), "."), ".");
    EXPECT_EQ(SettingsDirectory("", "."), ".");
}

} // namespace
