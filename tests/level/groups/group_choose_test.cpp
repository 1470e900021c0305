/*
 * Tests choosing a group file through scripted prompts: selections come from one queue, yes/no
 * answers from another, and each box or selector shown is recorded for the checks. A
 * backup-extension name, an existing name when saving and a missing name when loading each raise a
 * box. Answering no, or dismissing the notice, brings the selector back. An empty selection ends
 * the choice with RESULT_NOT_PERFORMED and an empty path. The fixture creates group.pmg and
 * old.BAK in a temporary directory.
 */
#include <gtest/gtest.h>

#include "ground/errors/error_registry.h"
#include "ground/settings/settings.h"
#include "level/groups/group_choose.h"
#include "level/groups/group_file_names.h"
#include "tests/level/groups/scripted_prompts.h"
#include "tests/support/temp_dir.h"

namespace {

class GroupChoose : public testing::Test {
protected:
    void SetUp() override
    {
        RegisterIoErrors();
        ResetSettingsToDefaults();
        // One-byte files, so that the existence checks find them.
        WriteBytes(dir.File("group.pmg"), {1});
        WriteBytes(dir.File("old.BAK"), {1});
    }
    TempDir dir;
    ScriptedPrompts prompts;
    // The starting path, which a cancelled choice empties.
    std::string path = "start.pmg";
};

TEST(GroupFileNames, ExtensionsAtAnyLength)
{
    // A 600-character directory name holding a dot, then a 400-character file name without one.
    const std::string deep = std::string(600, 'd') + ".dir/" + std::string(400, 'f');
    // A dot in a directory does not start an extension, so there is nothing to replace and
    // WithExtension appends.
    EXPECT_EQ(ExtensionOf(deep), "");
    EXPECT_EQ(WithExtension(deep, "bak"), deep + ".bak");
    EXPECT_EQ(WithExtension(deep + ".pmg", "bak"), deep + ".bak");
    // Backup detection ignores case and looks only at the file's own extension, not at a
    // directory's.
    EXPECT_TRUE(HasBackupExtension("levels/old.BaK", "bak"));
    EXPECT_FALSE(HasBackupExtension("levels.bak/old.pmg", "bak"));
}

TEST_F(GroupChoose, ALoadStartsWhereTheUserWasAndTakesTheChosenFile)
{
    prompts.selections = {dir.File("group.pmg")};
    EXPECT_EQ(ChooseGroupFile(prompts, &path, false, "pmg"), RESULT_OK);
    EXPECT_EQ(path, dir.File("group.pmg"));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "Select group of levels to load.");
    // The load selector is given the extension filter as its text.
    EXPECT_EQ(prompts.shown[0].text, "pmg");
}

TEST_F(GroupChoose, AMissingFileIsSaidAndTheSelectorComesBack)
{
    // The empty second selection cancels.
    prompts.selections = {dir.File("gone.pmg"), ""};
    EXPECT_EQ(ChooseGroupFile(prompts, &path, true, "pmg"), RESULT_NOT_PERFORMED);
    EXPECT_EQ(path, "");
    EXPECT_EQ(prompts.Titles(), (std::vector<std::string>{"Select group of levels to merge into the current group.",
                                                          "Oh damnation!",
                                                          "Select group of levels to merge into the current group."}));
    EXPECT_EQ(prompts.shown[1].text, "The file \"" + dir.File("gone.pmg") + "\" does not exist.");
    EXPECT_EQ(prompts.shown[1].button, "Oopsie");
}

TEST_F(GroupChoose, ABackupFileIsQuestionedIgnoringCase)
{
    prompts.selections = {dir.File("old.BAK"), dir.File("old.BAK")};
    // No to the first question brings the selector back, and yes to the second accepts the .BAK
    // file.
    prompts.answers = {false, true};
    EXPECT_EQ(ChooseGroupFile(prompts, &path, false, "pmg"), RESULT_OK);
    EXPECT_EQ(path, dir.File("old.BAK"));
    ASSERT_EQ(prompts.shown.size(), 4u);
    EXPECT_EQ(prompts.shown[1].title, "Possible backup file");
    EXPECT_EQ(prompts.shown[1].text, "Warning: The file \"" + dir.File("old.BAK") +
                                         "\" you have chosen has the extension \"bak\" used for backup files. This "
                                         "might mean that it's a backup file and there's probably a newer version of "
                                         "the file around. Load this file?");
}

TEST_F(GroupChoose, TheLoadFilterShowsBackupsWhenAsked)
{
    EXPECT_EQ(GroupLoadFilter(), "pmg");
    // Setting the option to -1 adds backups to the load filter.
    settings::csetloaddialogshowbakfiles = -1;
    EXPECT_EQ(GroupLoadFilter(), "pmg;bak");
}

TEST_F(GroupChoose, OverwritingAsksAndNoShowsTheSelectorAgain)
{
    prompts.selections = {dir.File("group.pmg"), dir.File("group.pmg")};
    prompts.answers = {false, true};
    EXPECT_EQ(ChooseSaveFile(prompts, &path, false), RESULT_OK);
    EXPECT_EQ(prompts.Titles(),
              (std::vector<std::string>{"Select group of levels to save.", "Overwrite existing file confirmation",
                                        "Select group of levels to save.", "Overwrite existing file confirmation"}));
    EXPECT_EQ(prompts.shown[1].text, "The file \"" + dir.File("group.pmg") + "\" already exists. Overwrite?");
}

TEST_F(GroupChoose, SplittingToABackupNameIsQuestioned)
{
    // For a split, a .bak name is questioned; no returns to the selector, and the empty selection
    // then cancels.
    prompts.selections = {dir.File("new.bak"), ""};
    prompts.answers = {false};
    EXPECT_EQ(ChooseSaveFile(prompts, &path, true), RESULT_NOT_PERFORMED);
    EXPECT_EQ(path, "");
    EXPECT_EQ(prompts.Titles(),
              (std::vector<std::string>{"Select new group of levels to split off from current group.",
                                        "Not a backup file",
                                        "Select new group of levels to split off from current group."}));
}

TEST_F(GroupChoose, AFailedExistenceTestEndsTheChoice)
{
    // A path through a file: the test itself fails.
    prompts.selections = {dir.File("group.pmg") + "/inside.pmg"};
    // The existence test fails instead of reporting the file as absent, and the choice ends
    // without showing the selector again.
    EXPECT_EQ(ChooseSaveFile(prompts, &path, false), RESULT_NOT_PERFORMED);
    EXPECT_EQ(path, "");
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[1].title, "ERROR!");
    // rfind at position 0 checks only the start of the message; whatever follows the newline is
    // not checked.
    EXPECT_EQ(prompts.shown[1].text.rfind("Error checking to see if the file \"" + dir.File("group.pmg") +
                                              "/inside.pmg\" already exists:\n",
                                          0),
              0u);
}

} // namespace
