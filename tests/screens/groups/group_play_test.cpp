/*
 * These tests cover playing a level group from a file written to a temporary directory.
 * PrepareGroupPlay loads the group, refuses an incomplete one, and asks for a password through
 * ScriptedScreens until the password matches a level or the dialog is cancelled; it records the
 * password in a numbered slot. Repeated LevelStartPass calls then confirm, play and advance levels
 * until play.finished is set. ScriptedPrompts records every message box, so the tests check the
 * exact titles, texts and buttons. The StandardGroups tests call FindStandardGroupFile from a
 * changed working directory to see where standard group files are looked for.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <unistd.h>

#include "ground/errors/error_registry.h"
#include "ground/settings/settings.h"
#include "level/model/level_completeness.h"
#include "level/pmg/pmg_file.h"
#include "screens/groups/group_passwords.h"
#include "screens/groups/group_play.h"
#include "screens/groups/standard_groups.h"
#include "tests/level/groups/group_fixture.h"
#include "tests/level/groups/scripted_prompts.h"
#include "tests/support/temp_dir.h"

namespace {

// A complete one-square-wide level: a chickens tap straight into an exit.
std::unique_ptr<LevelGroup> PlayableGroup(const std::string& name, int levels)
{
    // Each level is a 2 by 1 grid with the tap at (0, 0) and the exit at (1, 0). The first level's
    // password is emptied; the tests below type PW2 or pw2 to reach the second level and expect
    // PW3 once the third is reached.
    std::unique_ptr<LevelGroup> group = MakeGroup(name, levels);
    for (auto& level : group->levels) {
        EXPECT_EQ(CreateGrid(*level, 2, 1), RESULT_OK);
        Place(*level, 0, 0, kChickensTap, 0);
        Place(*level, 1, 0, kExit, 0);
    }
    group->levels[0]->password = "";
    // The group must be complete here; AnIncompleteGroupIsRefusedWithTheRightBox shows that
    // PrepareGroupPlay refuses an incomplete one.
    EXPECT_TRUE(GroupIsComplete(*group));
    return group;
}

// Plays the script: the passwords typed, the answers of the level dialog,
// whether each level played is won.
class ScriptedScreens : public GroupPlayScreens {
public:
    std::deque<std::pair<bool, std::string>> passwords; // (Play group?, text typed over the field)
    std::deque<bool> levelAnswers;
    std::deque<bool> wins;
    std::vector<std::string> shownPasswordFields;
    std::vector<std::string> played; // level names
    int finishedScreens = 0;
    bool closeRequested = false;

    bool AskPassword(const LevelGroup&, std::string* password) override
    {
        // The field is recorded before the queue is popped, so tests see what the dialog was
        // prefilled with. When the queue is empty, the dialog returns false, which counts as a
        // cancel.
        shownPasswordFields.push_back(*password);
        if (passwords.empty()) return false;
        auto [play, typed] = passwords.front();
        passwords.pop_front();
        *password = typed;
        return play;
    }
    bool ConfirmLevel(const LevelGroup&, std::size_t) override
    {
        // An empty queue answers no, which ends play without starting the level.
        if (levelAnswers.empty()) return false;
        const bool answer = levelAnswers.front();
        levelAnswers.pop_front();
        return answer;
    }
    LevelPlayed PlayLevel(const LevelGroup& group, std::size_t position) override
    {
        played.push_back(group.levels.at(position)->name.value_or(""));
        // A missing entry counts as a loss. The level's name, or an empty string, is logged either
        // way.
        const bool won = !wins.empty() && wins.front();
        if (!wins.empty()) wins.pop_front();
        return LevelPlayed{RESULT_OK, won, false};
    }
    void AfterLevel() override {}
    ResultCode ShowGroupFinished(const LevelGroup&) override
    {
        ++finishedScreens;
        return RESULT_OK;
    }
    bool CloseRequested() override { return closeRequested; }
    bool ConfirmClose() override { return true; }
};

class GroupPlayTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Settings and password slots are reset so nothing carries over between tests. Each test
        // then starts from a fresh three-level "Trio" file.
        RegisterIoErrors();
        ResetSettingsToDefaults();
        ForgetGroupPasswords();
        WriteGroup(path, *PlayableGroup("Trio", 3));
    }
    void TearDown() override { ForgetGroupPasswords(); }

    // The group number picks the password slot read by GroupPassword. In the incomplete-group
    // test, group 3 gets the standard-group box and group 0 the plain one.
    ResultCode Prepare(int groupNumber = 1) { return PrepareGroupPlay(prompts, screens, path, groupNumber, &play); }
    void PlayToTheEnd()
    {
        // The 20-pass cap turns a loop that never finishes into a failure instead of a hang. A
        // failed ASSERT here returns only from this helper.
        for (int pass = 0; pass < 20 && !play.finished; ++pass) ASSERT_EQ(LevelStartPass(screens, play), RESULT_OK);
        ASSERT_TRUE(play.finished);
    }

    TempDir dir;
    std::string path = dir.File("trio.pmg");
    ScriptedPrompts prompts;
    ScriptedScreens screens;
    GroupPlay play;
};

TEST_F(GroupPlayTest, AWrongPasswordAsksAgainWithTheTypedTextStillThere)
{
    screens.passwords = {{true, "NOPE"}, {true, "pw2"}};
    ASSERT_EQ(Prepare(), RESULT_OK);
    // The first dialog is empty. After the "No such level" box, the second one still shows "NOPE".
    EXPECT_EQ(screens.shownPasswordFields, (std::vector<std::string>{"", "NOPE"}));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "No such level with password");
    EXPECT_EQ(prompts.shown[0].text, "There is no level in this level-group that has this password. Try a different "
                                     "password, or leave the password blank to play the first level of this group.");
    EXPECT_EQ(prompts.shown[0].button, "OK");
    // Position 1 is the second level, reached with "pw2" against the level password PW2. The slot
    // keeps the text as it was typed.
    EXPECT_EQ(play.position, 1u); // case does not matter
    EXPECT_EQ(GroupPassword(1), "pw2");
}

TEST_F(GroupPlayTest, LevelAfterLevelUntilTheGroupIsFinished)
{
    screens.passwords = {{true, ""}};
    screens.levelAnswers = {true, true, true, true};
    // Trio 1 is won, Trio 2 is lost and played again, then Trio 2 and Trio 3 are won. That gives
    // one finished screen, releases the group, and leaves the slot holding PW3.
    screens.wins = {true, false, true, true};
    ASSERT_EQ(Prepare(), RESULT_OK);
    PlayToTheEnd();
    // A lost level is shown again.
    EXPECT_EQ(screens.played, (std::vector<std::string>{"Trio 1", "Trio 2", "Trio 2", "Trio 3"}));
    EXPECT_EQ(screens.finishedScreens, 1);
    EXPECT_EQ(play.group, nullptr);
    EXPECT_EQ(GroupPassword(1), "PW3"); // the last level's
}

TEST_F(GroupPlayTest, TheReachedLevelsPasswordIsOfferedNextTime)
{
    screens.passwords = {{true, "PW2"}};
    // Starting at Trio 2, winning it reaches Trio 3, whose password is stored. The answer no then
    // stops play before Trio 3 is played.
    screens.levelAnswers = {true, false};
    screens.wins = {true};
    ASSERT_EQ(Prepare(), RESULT_OK);
    PlayToTheEnd();
    EXPECT_EQ(screens.finishedScreens, 0);
    EXPECT_EQ(GroupPassword(1), "PW3");

    GroupPlay again;
    // The password queue is now empty, so the dialog cancels. It was still prefilled from the
    // slot.
    ASSERT_EQ(PrepareGroupPlay(prompts, screens, path, 1, &again), RESULT_NOT_PERFORMED); // cancelled
    EXPECT_EQ(screens.shownPasswordFields.back(), "PW3");
    EXPECT_EQ(GroupPassword(1), "PW3"); // cancelling keeps the slot
}

TEST_F(GroupPlayTest, AnEmptyPasswordStartsAtTheFirstLevelAndClearsTheSlot)
{
    // GroupPassword returns an assignable slot. An empty password must start at level 0 and also
    // empty that slot.
    GroupPassword(0) = "PW3";
    screens.passwords = {{true, ""}};
    ASSERT_EQ(Prepare(0), RESULT_OK);
    EXPECT_EQ(play.position, 0u);
    EXPECT_EQ(GroupPassword(0), "");
}

// A password longer than the editor's field still fills its slot whole.
TEST_F(GroupPlayTest, APasswordOfAnyLengthIsKeptWhole)
{
    std::unique_ptr<LevelGroup> group = PlayableGroup("Long", 2);
    // The 300 characters are typed in full and match the second level's password.
    const std::string longPassword(300, 'Q');
    group->levels[1]->password = longPassword;
    WriteGroup(path, *group);
    screens.passwords = {{true, longPassword}};
    screens.levelAnswers = {false};
    ASSERT_EQ(Prepare(), RESULT_OK);
    EXPECT_EQ(play.position, 1u);
    EXPECT_EQ(GroupPassword(1), longPassword);
}

TEST_F(GroupPlayTest, AnIncompleteGroupIsRefusedWithTheRightBox)
{
    std::unique_ptr<LevelGroup> group = PlayableGroup("Broken", 2);
    // Removing the exit of the second level makes the group incomplete. Neither call reaches the
    // password dialog.
    ClearSquare(group->levels[1]->Square(1, 0)); // no exit
    WriteGroup(path, *group);
    EXPECT_EQ(Prepare(3), RESULT_NOT_PERFORMED);
    EXPECT_EQ(Prepare(0), RESULT_NOT_PERFORMED);
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[0].title, "Incomplete standard-group");
    EXPECT_EQ(prompts.shown[0].button, "AAARGH!!!");
    EXPECT_EQ(prompts.shown[0].text, "The standard-group \"Broken\" contains levels that are not complete. Please make "
                                     "sure this group is complete, as it's one of the standard groups.");
    EXPECT_EQ(prompts.shown[1].title, "Incomplete group");
    EXPECT_EQ(prompts.shown[1].button, "Oh dear");
    EXPECT_TRUE(screens.shownPasswordFields.empty());
}

// The file went after it was chosen: a box, and back to the title screen
// instead of an error that ends the program.
TEST_F(GroupPlayTest, AFileThatVanishedIsExplainedAndNothingEnds)
{
    // The file written in SetUp is removed before loading, so the load error becomes an "ERROR!"
    // box and a RESULT_NOT_PERFORMED result.
    std::filesystem::remove(path);
    EXPECT_EQ(Prepare(0), RESULT_NOT_PERFORMED);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "ERROR!");
    EXPECT_EQ(prompts.shown[0].text, "Error loading level-group \"" + path +
                                         "\":\nThe file or directory specified does not exist (no such entity).");
}

TEST_F(GroupPlayTest, BackToTheTitleFromTheLevelDialogFreesTheGroup)
{
    screens.passwords = {{true, ""}};
    screens.levelAnswers = {false};
    ASSERT_EQ(Prepare(), RESULT_OK);
    // A single pass is enough: answering no in the level dialog finishes play and releases the
    // group.
    ASSERT_EQ(LevelStartPass(screens, play), RESULT_OK);
    EXPECT_TRUE(play.finished);
    EXPECT_EQ(play.group, nullptr);
    EXPECT_TRUE(screens.played.empty());
}

TEST_F(GroupPlayTest, AConfirmedCloseRequestEndsPlay)
{
    screens.passwords = {{true, ""}};
    screens.levelAnswers = {true};
    // The level answer is yes, yet the close request ends play before any level is played.
    screens.closeRequested = true;
    ASSERT_EQ(Prepare(), RESULT_OK);
    ASSERT_EQ(LevelStartPass(screens, play), RESULT_OK);
    EXPECT_TRUE(play.finished);
    EXPECT_TRUE(screens.played.empty());
}

class StandardGroups : public testing::Test {
protected:
    void SetUp() override
    {
        RegisterIoErrors();
        // The working directory moves into the temporary directory, so relative names such as
        // "levels/..." resolve there. TearDown returns to the saved directory.
        getcwd(previous, sizeof previous);
        ASSERT_EQ(chdir(dir.Path().c_str()), 0);
    }
    void TearDown() override { ASSERT_EQ(chdir(previous), 0); }
    TempDir dir;
    char previous[4096] = {};
    ScriptedPrompts prompts;
    std::string path;
};

TEST_F(StandardGroups, FoundInTheLevelsDirectory)
{
    std::filesystem::create_directory("levels");
    // The file holds one byte; the test checks only which path is found and that no box is shown.
    WriteBytes("levels/nice_gp.pmg", {1});
    EXPECT_EQ(FindStandardGroupFile(prompts, 2, &path), RESULT_OK);
    EXPECT_EQ(path, "levels/nice_gp.pmg");
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(StandardGroups, OneBesideTheGameIsPlayedAfterAWarning)
{
    WriteBytes("logic_gp.pmg", {1});
    // Group 5 is looked up as logic_gp.pmg. A copy beside the program is used, but only after the
    // wrong-place warning.
    EXPECT_EQ(FindStandardGroupFile(prompts, 5, &path), RESULT_OK);
    EXPECT_EQ(path, "logic_gp.pmg");
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "A file is in the wrong place.");
    EXPECT_EQ(prompts.shown[0].button, "OK. I'll do it properly next time.");
    EXPECT_EQ(prompts.shown[0].text, "Warning: The file \"logic_gp.pmg\" was found, but it wasn't in the \"levels\" "
                                     "directory meaning that you didn't install Coopla properly (directories were not "
                                     "preserved).");
}

TEST_F(StandardGroups, AMissingOneIsAnAieeee)
{
    // With no file for group 1 (easy_gp.pmg) anywhere, the search fails with a box naming it.
    EXPECT_EQ(FindStandardGroupFile(prompts, 1, &path), RESULT_NOT_PERFORMED);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "AIEEEE!");
    EXPECT_EQ(prompts.shown[0].button, "AAARGH!!!");
    EXPECT_EQ(prompts.shown[0].text,
              "The file \"easy_gp.pmg\" does not exist, and it's one of the ones that should be there!!!");
}

} // namespace
