/*
 * Checks SaveLevelImage, which writes an 8-bit picture and its palette to "cplvimxx.pcx" in a
 * given directory, tells the player where it went and drives the progress box. The fixture's
 * picture and palette are made distinctive, so that ExpectPicture can load the file back with
 * Allegro and confirm that pixels and palette survived. The tests cover a normal save, a read-only
 * game directory that falls back to the XDG data directory, and a failure whose message names the
 * file.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "ground/errors/error_registry.h"
#include "level/groups/level_image.h"
#include "tests/level/groups/group_fixture.h"
#include "tests/level/groups/scripted_prompts.h"
#include "tests/support/temp_dir.h"

namespace {

class LevelImage : public testing::Test {
protected:
    void SetUp() override
    {
        RegisterIoErrors();
        // A 64×32 8-bit bitmap filled with colour 3 and one pixel of colour 200 at (5,6);
        // ExpectPicture checks that pixel, its right neighbour and the width.
        picture = create_bitmap_ex(8, 64, 32);
        ASSERT_NE(picture, nullptr);
        clear_to_color(picture, 3);
        putpixel(picture, 5, 6, 200);
        // Red is the index divided by four, so entry 200 has red 50, the value ExpectPicture reads
        // back; green and blue are the same for every entry.
        for (int i = 0; i < PAL_SIZE; ++i) palette[i] = RGB{static_cast<unsigned char>(i / 4), 10, 20, 0};
    }
    void TearDown() override { destroy_bitmap(picture); }

    void ExpectPicture(const std::string& path)
    {
        PALETTE read;
        BITMAP* back = load_pcx(path.c_str(), read);
        ASSERT_NE(back, nullptr) << path;
        EXPECT_EQ(back->w, 64);
        EXPECT_EQ(getpixel(back, 5, 6), 200);
        EXPECT_EQ(getpixel(back, 6, 6), 3);
        EXPECT_EQ(read[200].r, 50);
        destroy_bitmap(back);
    }

    TempDir dir;
    BITMAP* picture = nullptr;
    PALETTE palette;
    ScriptedPrompts prompts;
};

TEST_F(LevelImage, IsSavedInTheGivenDirectoryAndSaysWhere)
{
    std::string savedAs;
    // The last argument is the directory to save into, and savedAs receives the full path actually
    // used.
    ASSERT_EQ(SaveLevelImage(prompts, picture, palette, &savedAs, dir.Path().string()), RESULT_OK);
    EXPECT_EQ(savedAs, dir.File("cplvimxx.pcx"));
    ExpectPicture(savedAs);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "Level image successfully saved.");
    EXPECT_EQ(prompts.shown[0].text, "Level image saved as '" + savedAs + "'.");
    EXPECT_EQ(prompts.shown[0].button, "Press to continue!");
    // On success the progress box is shown once and hidden once, with no "failed" entry.
    EXPECT_EQ(prompts.progress, (std::vector<std::string>{"show:Saving.../Saving level-image...", "hide"}));
}

// An installed game's own directory is read-only: the image goes to the
// player's data directory instead. Run as an ordinary user so that the
// directory's bits count under root too.
TEST_F(LevelImage, AReadOnlyGameDirectorySendsItToTheUsersDataDirectory)
{
    const std::string game = dir.File("game");
    const std::string data = dir.File("data");
    ASSERT_EQ(mkdir(game.c_str(), 0555), 0);
    ASSERT_EQ(mkdir(data.c_str(), 0777), 0);
    // chmod after mkdir sets exactly 0777, since mkdir's mode is reduced by the umask; the parent
    // gets 0755 so the child with dropped rights can still reach both subdirectories.
    chmod(data.c_str(), 0777);
    chmod(dir.Path().c_str(), 0755);

    const std::string report = InChild([&] {
        if (!DropRights()) return std::string("cannot drop rights");
        // Only the child's environment points XDG_DATA_HOME at the writable directory; the
        // expected path is a subdirectory of it.
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        ScriptedPrompts child;
        std::string savedAs;
        const ResultCode code = SaveLevelImage(child, picture, palette, &savedAs, game);
        return std::to_string(code) + "|" + savedAs + "|" + child.shown.at(0).text;
    });
    const std::string expected = data + "/coopla/cplvimxx.pcx";
    EXPECT_EQ(report, "0|" + expected + "|Level image saved as '" + expected + "'.");
    ExpectPicture(expected);
    struct stat info {};
    // stat failing shows that nothing was written into the read-only game directory.
    EXPECT_NE(stat((game + "/cplvimxx.pcx").c_str(), &info), 0);
}

TEST_F(LevelImage, AFailureIsShownWithTheFileName)
{
    const std::string nowhere = dir.File("missing");
    // A directory that does not exist yields ERR_IO_NOT_FOUND itself, and a null savedAs is
    // accepted.
    EXPECT_EQ(SaveLevelImage(prompts, picture, palette, nullptr, nowhere), ERR_IO_NOT_FOUND);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "ERROR!");
    EXPECT_EQ(prompts.shown[0].text, "The PCX-file \"" + nowhere +
                                         "/cplvimxx.pcx\" could not be saved.\nThe following error occured:\n" +
                                         ErrorText(ERR_IO_NOT_FOUND));
    // On failure "failed" comes between show and hide.
    EXPECT_EQ(prompts.progress, (std::vector<std::string>{"show:Saving.../Saving level-image...", "failed", "hide"}));
}

} // namespace
