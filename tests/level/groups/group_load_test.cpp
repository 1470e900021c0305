/*
 * Tests loading a level group from a file through scripted prompts. A saved group comes back the
 * same, and a cut file is salvaged only after the user agrees to an OK/cancel box. Out-of-range
 * squares are emptied with only a report, and headers that cannot be read are refused with a
 * single error box. LoadGroup fills LoadedGroup with the group and the file's version; on refusal
 * or cancel the group stays null. Files are built with SaveGroup, WriteGroup or FixtureWriter,
 * then cut or patched as raw bytes before loading.
 */
#include <gtest/gtest.h>

#include "ground/errors/error_registry.h"
#include "ground/settings/settings.h"
#include "level/groups/group_load.h"
#include "level/groups/group_save.h"
#include "tests/level/groups/group_fixture.h"
#include "tests/level/groups/scripted_prompts.h"
#include "tests/level/pmg/pmg_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

class GroupLoad : public testing::Test {
protected:
    void SetUp() override
    {
        RegisterIoErrors(); // a second registration is refused and harmless
        ResetSettingsToDefaults();
    }

    // Loads from path into loaded through the shared prompts, so each test can check both the
    // result and every box shown.
    ResultCode Load(bool merge = false) { return LoadGroup(prompts, path, merge, &loaded); }

    TempDir dir;
    std::string path = dir.File("group.pmg");
    ScriptedPrompts prompts;
    LoadedGroup loaded;
};

TEST_F(GroupLoad, ASavedGroupLoadsBackTheSame)
{
    std::unique_ptr<LevelGroup> group = MakeGroup("Round", 3);
    // Making the second level current checks that the current position survives saving and
    // loading.
    group->current = group->levels[1].get();
    group->author = "Me";
    ASSERT_EQ(SaveGroup(prompts, *group, path, false), RESULT_OK);
    ASSERT_EQ(Load(), RESULT_OK);
    EXPECT_TRUE(prompts.shown.empty());
    // Saving and loading each show and hide their own progress box, and no message box appears.
    EXPECT_EQ(prompts.progress, (std::vector<std::string>{"show:Saving.../Saving...", "hide",
                                                          "show:Loading.../Loading...", "hide"}));
    const LevelGroup& back = *loaded.group;
    EXPECT_EQ(loaded.version, 7);
    EXPECT_EQ(back.name, "Round");
    EXPECT_EQ(back.author, "Me");
    ASSERT_EQ(LevelCount(back), 3u);
    EXPECT_EQ(PositionOf(back, back.current), 1);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back.levels[i]->name, group->levels[i]->name);
        EXPECT_EQ(back.levels[i]->password, group->levels[i]->password);
        EXPECT_TRUE(SameSquares(*back.levels[i], *group->levels[i]));
    }
}

TEST_F(GroupLoad, AFileCutInTheSecondLevelKeepsTheFirstAfterTheUserAgrees)
{
    std::unique_ptr<LevelGroup> group = MakeGroup("Cut", 3);
    WriteGroup(path, *group);
    std::vector<unsigned char> bytes = ReadBytes(path);
    // One level's squares take 2600 bytes: cut inside the second level.
    const std::size_t levelBytes = (bytes.size() - 20) / 3;
    bytes.resize(bytes.size() - 2 * levelBytes + 500);
    WriteBytes(path, bytes);

    prompts.answers = {true};
    // The first box asks OK/cancel, and the yes answer leads to WARN_SALVAGED and a second box
    // giving the count.
    ASSERT_EQ(Load(), WARN_SALVAGED);
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[0].kind, "okcancel");
    EXPECT_EQ(prompts.shown[0].title, "ERROR!");
    EXPECT_EQ(prompts.shown[0].text,
              "Error loading level-group \"" + path +
                  "\" (PMG version 7):\nEnd of file.\nPress OK to attempt to salvage the parts of the level that can "
                  "be salvaged (if this fails, the existing group will be kept).\nPress CANCEL to abort the "
                  "operation and keep the existing group.");
    EXPECT_EQ(prompts.shown[1].title, "Group partially salvaged");
    EXPECT_EQ(prompts.shown[1].text, "2 levels were salvaged from level-group \"" + path +
                                         "\".\nNote that not all the salvaged levels may be completely salvaged. "
                                         "Please check the levels.");
    EXPECT_EQ(prompts.shown[1].button, "OK");
    // "failed" is recorded between showing and hiding the progress box when the read stops early.
    EXPECT_EQ(prompts.progress, (std::vector<std::string>{"show:Loading.../Loading...", "failed", "hide"}));
    const LevelGroup& salvaged = *loaded.group;
    ASSERT_EQ(LevelCount(salvaged), 2u);
    EXPECT_EQ(salvaged.levels[0]->name, "Cut 1");
    EXPECT_TRUE(SameSquares(*salvaged.levels[0], *group->levels[0]));
    EXPECT_EQ(salvaged.levels[1]->name, "Cut 2");
    // The cut second level is kept, and normalising gives it a grid even though its squares may
    // differ.
    EXPECT_TRUE(salvaged.levels[1]->HasGrid()); // normalised
}

TEST_F(GroupLoad, CancellingTheSalvageLoadsNothing)
{
    WriteGroup(path, *MakeGroup("Cut", 2));
    std::vector<unsigned char> bytes = ReadBytes(path);
    bytes.resize(bytes.size() - 100);
    WriteBytes(path, bytes);
    prompts.answers = {false};
    // Cancelling the OK/cancel box gives RESULT_NOT_PERFORMED and no group; with merge set, the
    // text begins with the merging wording.
    EXPECT_EQ(Load(true), RESULT_NOT_PERFORMED);
    EXPECT_EQ(loaded.group, nullptr);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text.rfind("Error merging level-group", 0), 0u);
}

// Counted before normalising, which gives an empty group one new level.
TEST_F(GroupLoad, AGroupCutBeforeItsFirstLevelReportsNoLevelsSalvaged)
{
    WriteGroup(path, *MakeGroup("Cut", 1));
    std::vector<unsigned char> bytes = ReadBytes(path);
    bytes.resize(24); // inside the group's texts
    WriteBytes(path, bytes);
    prompts.answers = {true};
    ASSERT_EQ(Load(), WARN_SALVAGED);
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[1].text.rfind("0 levels were salvaged", 0), 0u) << prompts.shown[1].text;
    EXPECT_EQ(LevelCount(*loaded.group), 1u);
}

TEST_F(GroupLoad, OneBadSquareKeepsEveryLevelAndSaysHowManySquaresChanged)
{
    FixtureGroup file;
    for (int i = 0; i < 3; ++i) {
        FixtureLevel level;
        level.name = "L" + std::to_string(i);
        level.width = 3;
        level.squares.assign(3, FixtureSquare{});
        // Square 2 of each level holds tile 1, an in-range value, to show that undamaged squares
        // survive.
        level.squares[2].tiles[0] = 1;
        file.levels.push_back(level);
    }
    // 222 is out of range, so only this square is made empty.
    file.levels[0].squares[1].tiles[0] = 222; // one damaged byte in the first level
    FixtureWriter(file).Write(path);

    // The out-of-range value is fixed without an OK/cancel question; only the report box appears,
    // with the count of emptied squares appended.
    ASSERT_EQ(Load(), WARN_SALVAGED);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "Group partially salvaged");
    EXPECT_EQ(prompts.shown[0].text,
              "3 levels were salvaged from level-group \"" + path +
                  "\".\nNote that not all the salvaged levels may be completely salvaged. Please check the "
                  "levels.\n1 squares held values that are out of range and were made empty.");
    ASSERT_EQ(LevelCount(*loaded.group), 3u);
    EXPECT_EQ(loaded.group->levels[0]->Square(1, 0).layers[0].tile, kEmptyTile);
    for (const auto& level : loaded.group->levels) EXPECT_EQ(level->Square(2, 0).layers[0].tile, 1);
    EXPECT_EQ(loaded.group->levels[2]->name, "L2");
}

struct RefusedCase {
    // what labels the case in failure output.
    const char* what;
    std::vector<unsigned char> bytes;
    bool merge;
    const char* title;
    std::string text; // after "<path>"
};

class GroupLoadRefused : public GroupLoad, public testing::WithParamInterface<RefusedCase> {};

TEST_P(GroupLoadRefused, ExplainsAndLoadsNothing)
{
    const RefusedCase& c = GetParam();
    WriteBytes(path, c.bytes);
    // Each refusal returns RESULT_NOT_PERFORMED and leaves loaded.group null.
    EXPECT_EQ(Load(c.merge), RESULT_NOT_PERFORMED) << c.what;
    EXPECT_EQ(loaded.group, nullptr);
    ASSERT_EQ(prompts.shown.size(), 1u);
    const ShownBox& box = prompts.shown[0];
    EXPECT_EQ(box.kind, "tell");
    EXPECT_EQ(box.instance, BoxInstance::Error);
    EXPECT_EQ(box.title, c.title);
    EXPECT_EQ(box.button, "Oh dear!");
    // The prefix depends only on merge, and the case's text follows the path.
    const std::string prefix = std::string(c.merge ? "Error merging" : "Error loading") + " level-group \"" + path;
    EXPECT_EQ(box.text, prefix + c.text);
}

// The future-version and unknown-scheme headers get their own titles and name the number found. A
// file that is not a group gets the plain "ERROR!" title, and so does an empty one, which reports
// "End of file."
INSTANTIATE_TEST_SUITE_P(
    Table, GroupLoadRefused,
    testing::Values(
        RefusedCase{"version 8", {'p', 'M', 0, 8, 0, 0, 0, 1, 0, 1}, false,
                    "ERROR! File-format from the future detected!",
                    "\":\nAttempting to read in future version of PMG file-format. This file was designed for a "
                    "future version of Coopla. Update Coopla!\nThe file you just tried to load has PMG version 8, but "
                    "this version of Coopla only supports PMG versions up to 7. Get a more up to date version of "
                    "Coopla."},
        RefusedCase{"scheme 2", {'p', 'M', 0, 7, 0, 2, 0, 1, 0, 1}, true,
                    "ERROR! File-format with unknown compression scheme detected!",
                    "\":\nAttempting to read in a PMG file that uses an un-supported compression-scheme. Get hold of "
                    "a version of Coopla that supports this compression scheme!\nThe file you just tried to merge "
                    "(which uses PMG version 7), uses compression-scheme #2 which is not supported. Get a version of "
                    "Coopla which supports this compresson scheme (a more up to date version)."},
        RefusedCase{"not a group", {'P', 'M', 0, 7}, false, "ERROR!", "\":\nFile is not a valid .PMG file."},
        RefusedCase{"empty", {}, false, "ERROR!", "\":\nEnd of file."}));

// The file may vanish between choosing and loading: the caller explains.
TEST_F(GroupLoad, AMissingFileIsReturnedWithoutAMessage)
{
    // The file is never created, so the loader returns ERR_IO_NOT_FOUND without any box or
    // progress.
    EXPECT_EQ(Load(), ERR_IO_NOT_FOUND);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_TRUE(prompts.progress.empty());
    // ReportLoadFailure turns the code into the "ERROR!" box that the caller shows.
    ReportLoadFailure(prompts, path, false, ERR_IO_NOT_FOUND);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "ERROR!");
    EXPECT_EQ(prompts.shown[0].text, "Error loading level-group \"" + path +
                                         "\":\nThe file or directory specified does not exist (no such entity).");
}

} // namespace
