// The group menu's commands headless: asking to save, save and save as,
// new group, load and merge with the group password, split, and the level
// commands (new, delete, clear, select, add borders, crop).
#include "screens/cset/model/group_commands.h"

#include <algorithm>
#include <filesystem>

#include "ground/settings/settings.h"
#include "level/pmg/pmg_file.h"
#include "screens/cset/model/change_level.h"
#include "screens/cset/model/level_commands.h"
#include "screens/cset/model/selection.h"
#include "tests/screens/cset/model/editor_fixture.h"
#include "tests/screens/cset/model/scripted_editor_prompts.h"
#include "tests/support/replaced_allocation.h"
#include "tests/support/temp_dir.h"

namespace {

// Each test here changes global settings, so the constructor saves them and sets fixed values, and
// the destructor restores them.
class GroupCommands : public EditorFixture {
protected:
    GroupCommands()
    {
        // The destructor restores these by position, so index 0 is backups, 1 is the slight-change
        // prompt setting and 2 is showing backup files in the load dialog.
        saved_ = {settings::enablecsetbackups, settings::donotprompttosaveunsavedwhengroupchangedslightly,
                  settings::csetloaddialogshowbakfiles};
        savedExtension_ = settings::backupfileextension;
        // Backups are turned off and the backup extension is fixed, so each test runs with the
        // same backup settings whatever the machine's settings are.
        settings::enablecsetbackups = 0;
        settings::backupfileextension = "bak";
        // With -1, a group that is only slightly changed asks nothing before a save, load or exit.
        // ChoosingAnotherLevelAlone sets it to 0 to see the prompt appear.
        settings::donotprompttosaveunsavedwhengroupchangedslightly = -1;
    }
    ~GroupCommands() override
    {
        settings::enablecsetbackups = saved_[0];
        settings::donotprompttosaveunsavedwhengroupchangedslightly = saved_[1];
        settings::csetloaddialogshowbakfiles = saved_[2];
        settings::backupfileextension = savedExtension_;
    }

    // A group file of `levels` levels named name, with an optional password.
    std::string WriteGroup(const std::string& file, std::size_t levels, const std::string& name,
                           const std::string& password = "")
    {
        // The while loop only tops the group up, so any levels that NewGroup already made count
        // towards `levels`.
        LevelGroup group;
        EXPECT_EQ(NewGroup(group), RESULT_OK);
        while (LevelCount(group) < levels) {
            auto level = std::make_unique<Level>();
            EXPECT_EQ(NewLevel(*level), RESULT_OK);
            EXPECT_EQ(AppendLevel(group, std::move(level)), RESULT_OK);
        }
        group.name = name;
        // An empty password leaves group.password as NewGroup left it rather than storing an empty
        // string.
        if (!password.empty()) group.password = password;
        EXPECT_EQ(NormaliseGroup(group), RESULT_OK);
        const std::string path = dir.File(file);
        EXPECT_EQ(WriteLevelGroup(path, group), RESULT_OK);
        return path;
    }
    void AddLevels(std::size_t total)
    {
        // Each appended level is named after the count before it is appended. With one level
        // present, the next is called "level 1". ASSERT only leaves this helper, so callers carry
        // on after a failure.
        while (LevelCount(*state.group) < total) {
            auto level = std::make_unique<Level>();
            ASSERT_EQ(NewLevel(*level), RESULT_OK);
            ASSERT_EQ(NormaliseLevel(*level), RESULT_OK);
            level->name = "level " + std::to_string(LevelCount(*state.group));
            ASSERT_EQ(AppendLevel(*state.group, std::move(level)), RESULT_OK);
        }
    }
    // Gives the kind of every box shown so far, in the order shown, so a test can check the
    // sequence of dialogs.
    std::vector<std::string> Kinds() const
    {
        std::vector<std::string> kinds;
        for (const ShownBox& box : prompts.shown) kinds.push_back(box.kind);
        return kinds;
    }

    TempDir dir;
    // Gives scripted answers, selections, passwords and level choices in order, and records each
    // box it shows.
    ScriptedEditorPrompts prompts;
    std::array<std::int32_t, 3> saved_{};
    std::string savedExtension_;
};

TEST_F(GroupCommands, ChoosingAnotherLevelAloneCountsAsUnsavedOnlyWithTheSettingOff)
{
    // kSlightlyChanged is the value that selecting another level raises, as shown in
    // CancellingTheSelectDialog.
    state.changeLevel = kSlightlyChanged;
    EXPECT_FALSE(GroupHasUnsavedChanges(state));
    // With the setting at -1, a slight change is not unsaved, so asking to save passes straight
    // through and shows no box.
    EXPECT_TRUE(AskToSaveChanges(state, prompts, SaveReason::Load));
    EXPECT_TRUE(prompts.shown.empty());
    settings::donotprompttosaveunsavedwhengroupchangedslightly = 0;
    EXPECT_TRUE(GroupHasUnsavedChanges(state));
    prompts.threeWay = {Answer::No};
    // With the setting at 0, the same state asks with a three-way box. Answering No lets the load
    // go ahead, so the call still returns true.
    EXPECT_TRUE(AskToSaveChanges(state, prompts, SaveReason::Load));
    EXPECT_EQ(prompts.Titles(), std::vector<std::string>{"Load group confirmation"});
}

TEST_F(GroupCommands, SaveAsWritesTheFileAndMarksTheGroupSaved)
{
    state.changeLevel = kChanged;
    const std::string path = dir.File("mine.pmg");
    prompts.selections = {path};
    // true asks for Save As, so the path comes from the selector. After writing, the group counts
    // as saved and the title is marked for a redraw.
    EXPECT_EQ(SaveGroupCommand(state, prompts, true), RESULT_OK);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(state.fileName, path);
    EXPECT_EQ(state.changeLevel, kUnchanged);
    EXPECT_TRUE(state.refresh.title);
}

TEST_F(GroupCommands, ADrasticallyChangedGroupAsksAndNoOpensTheSelector)
{
    state.fileName = dir.File("old.pmg");
    state.changeLevel = kDrasticallyChanged;
    prompts.threeWay = {Answer::No};
    prompts.selections = {""}; // the selector cancelled
    // The group is drastically changed, so a plain save asks first instead of overwriting old.pmg.
    // No leads to the selector, and cancelling it gives RESULT_NOT_PERFORMED with the change level
    // kept.
    EXPECT_EQ(SaveGroupCommand(state, prompts, false), RESULT_NOT_PERFORMED);
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"yesnocancel", "select"}));
    EXPECT_EQ(prompts.shown[0].title, "Saving with drastic changes confirmation");
    EXPECT_EQ(state.changeLevel, kDrasticallyChanged);
    EXPECT_FALSE(std::filesystem::exists(state.fileName));
}

TEST_F(GroupCommands, ACancelledSaveIsNeverTakenForDone)
{
    state.changeLevel = kChanged;
    // Yes, then the selector is cancelled; the retry question comes; Cancel abandons.
    prompts.threeWay = {Answer::Yes, Answer::Cancel};
    prompts.selections = {""};
    // false means the exit itself is abandoned because the group could not be saved.
    EXPECT_FALSE(ExitCommand(state, prompts));
    EXPECT_EQ(prompts.Titles(), (std::vector<std::string>{"Exit confirmation", "Select group of levels to save.",
                                                           "Save of existing group cancelled or failed when trying to "
                                                           "exit!"}));
    EXPECT_EQ(prompts.shown[2].instance, BoxInstance::Error);
    EXPECT_EQ(state.changeLevel, kChanged);
    // Yes again on the retry saves as.
    prompts.shown.clear();
    // The first Yes answers the exit confirmation, the first empty selection cancels the selector
    // again, and the second Yes accepts the retry. The retry then saves as exit.pmg.
    prompts.threeWay = {Answer::Yes, Answer::Yes};
    prompts.selections = {"", dir.File("exit.pmg")};
    EXPECT_TRUE(ExitCommand(state, prompts));
    EXPECT_TRUE(std::filesystem::exists(dir.File("exit.pmg")));
}

TEST_F(GroupCommands, ATestPlayWaitsForTheSaveWhenTheSettingAsksForIt)
{
    // This setting is not saved by the fixture, so the test restores it itself. Only EXPECTs come
    // before that restore, so it always runs.
    const std::int32_t saved = settings::savegroupbeforetest;
    state.changeLevel = kChanged;
    settings::savegroupbeforetest = 0;
    // With 0, the test play goes ahead without saving even though the group has changes.
    EXPECT_TRUE(SaveBeforeTest(state, prompts));
    settings::savegroupbeforetest = -1;
    prompts.selections = {""};
    // With -1, a save must succeed first. A cancelled selector refuses the test, and a chosen file
    // saves and then allows it.
    EXPECT_FALSE(SaveBeforeTest(state, prompts)); // the selector cancelled: no test
    prompts.selections = {dir.File("tested.pmg")};
    EXPECT_TRUE(SaveBeforeTest(state, prompts));
    EXPECT_EQ(state.changeLevel, kUnchanged);
    settings::savegroupbeforetest = saved;
}

TEST_F(GroupCommands, NewGroupKeepsTheOldOneWhenCancelled)
{
    state.changeLevel = kChanged;
    state.group->name = "keep me";
    prompts.threeWay = {Answer::Cancel};
    // Cancel on the confirmation still returns RESULT_OK, but the old group stays.
    EXPECT_EQ(NewGroupCommand(state, prompts), RESULT_OK);
    EXPECT_EQ(state.group->name, "keep me");
    prompts.threeWay = {Answer::No};
    state.fileName = "x.pmg";
    // After No, the group is replaced by an untitled one with no file name. The new group is
    // marked drastically changed.
    EXPECT_EQ(NewGroupCommand(state, prompts), RESULT_OK);
    EXPECT_EQ(state.group->name.value_or(""), kUntitled);
    EXPECT_TRUE(state.fileName.empty());
    EXPECT_EQ(state.changeLevel, kDrasticallyChanged);
}

TEST_F(GroupCommands, LoadAsksForTheGroupPasswordUntilItIsRight)
{
    const std::string path = WriteGroup("secret.pmg", 2, "Secret", "OPEN");
    prompts.selections = {path};
    // The group password was written as "OPEN", and typing "open" is accepted, so the case of what
    // is typed does not matter. "shut" brings the "Wrong password." box, and then the password is
    // asked for again.
    prompts.passwords = {std::string("shut"), std::string("open")};
    EXPECT_EQ(LoadGroupCommand(state, prompts, false), RESULT_OK);
    const std::vector<std::string> titles = prompts.Titles();
    EXPECT_NE(std::find(titles.begin(), titles.end(), "Wrong password."), titles.end());
    EXPECT_EQ(state.group->name, "Secret");
    EXPECT_EQ(state.fileName, path);
    EXPECT_EQ(state.changeLevel, kUnchanged);

    prompts.shown.clear();
    prompts.selections = {path};
    // A cancelled password prompt reports "Not loaded/merged." and keeps the current group, edits
    // included.
    prompts.passwords = {std::nullopt};
    state.group->name = "edited";
    EXPECT_EQ(LoadGroupCommand(state, prompts, false), RESULT_OK);
    EXPECT_EQ(prompts.Titles().back(), "Not loaded/merged.");
    EXPECT_EQ(state.group->name, "edited");
}

TEST_F(GroupCommands, AFileThatVanishesBeforeLoadingIsReportedAndTheGroupStays)
{
    const std::string path = WriteGroup("gone.pmg", 1, "Gone");
    state.changeLevel = kChanged;
    state.group->name = "mine";
    prompts.selections = {path};
    prompts.threeWay = {Answer::No};
    // The hook runs while the save question is showing, so the file is deleted after it was chosen
    // but before it is read.
    prompts.onThreeWay = [&] { std::filesystem::remove(path); };
    EXPECT_EQ(LoadGroupCommand(state, prompts, false), RESULT_OK);
    EXPECT_EQ(state.group->name, "mine");
    EXPECT_EQ(prompts.shown.back().kind, "tell");
    EXPECT_EQ(prompts.shown.back().instance, BoxInstance::Error);
}

TEST_F(GroupCommands, MergingPast255LevelsIsRefusedAndUpTo255Succeeds)
{
    // 100 levels here plus 200 in the file makes 300, which is over 255. The merge is refused, and
    // the message names both counts.
    AddLevels(100);
    const std::string big = WriteGroup("big.pmg", 200, "Big");
    prompts.selections = {big};
    EXPECT_EQ(LoadGroupCommand(state, prompts, true), RESULT_OK);
    EXPECT_EQ(LevelCount(*state.group), 100u);
    ASSERT_FALSE(prompts.shown.empty());
    EXPECT_NE(prompts.shown.back().text.find("has 100 levels"), std::string::npos);
    EXPECT_NE(prompts.shown.back().text.find("has 200 levels"), std::string::npos);

    // 100 + 155 is exactly 255, so this merge is allowed. The merged group is marked changed.
    const std::string fits = WriteGroup("fits.pmg", 155, "Fits");
    prompts.selections = {fits};
    EXPECT_EQ(LoadGroupCommand(state, prompts, true), RESULT_OK);
    EXPECT_EQ(LevelCount(*state.group), 255u);
    EXPECT_EQ(prompts.Titles().back(), "Merge succeeded");
    EXPECT_EQ(state.changeLevel, kChanged);
}

TEST_F(GroupCommands, SplitRefusesTheFirstLevelAndTheSameFileUnderAnotherName)
{
    // The fixture's group starts with one level, so split refuses at once.
    SplitGroupCommand(state, prompts);
    EXPECT_EQ(prompts.Titles().back(), "This group has just one level");

    AddLevels(4);
    state.fileName = dir.File("Group.pmg");
    // Each level choice pairs the chosen position with an optional action run while the dialog is
    // open. Choosing position 0 would leave the first part empty, so it is refused.
    prompts.levelChoices = {{0, nullptr}};
    EXPECT_EQ(SplitGroupCommand(state, prompts), RESULT_OK);
    EXPECT_EQ(prompts.Titles().back(), "The group cannot be split like this");

    prompts.levelChoices = {{2, nullptr}};
    std::filesystem::create_directory(dir.File("sub"));
    // "GROUP.PMG" differs from the group's file only in case, and "sub/../Group.pmg" only in
    // spelling. Both are refused as the same file, which accounts for the two messages. Only
    // tail.pmg is accepted.
    prompts.selections = {dir.File("GROUP.PMG"), dir.File("sub") + "/../Group.pmg", dir.File("tail.pmg")};
    EXPECT_EQ(SplitGroupCommand(state, prompts), RESULT_OK);
    int sameName = 0;
    for (const std::string& title : prompts.Titles()) sameName += title == "Same filename as original.";
    EXPECT_EQ(sameName, 2);
    EXPECT_EQ(prompts.Titles().back(), "Split succeeded");
    // Splitting at position 2 keeps positions 0 and 1 in this group.
    EXPECT_EQ(LevelCount(*state.group), 2u);
    EXPECT_EQ(state.changeLevel, kDrasticallyChanged);
}

TEST_F(GroupCommands, CancellingTheSelectDialogRestoresOrderAndChangeLevel)
{
    AddLevels(3);
    const Level* first = LevelAt(*state.group, 0);
    // The action swaps two levels and raises the change level while the dialog is open. Choosing
    // nothing then cancels, and the command must undo both.
    prompts.levelChoices = {{std::nullopt, [](EditorState& s) {
                                 ExchangeLevels(*s.group, LevelAt(*s.group, 0), LevelAt(*s.group, 2));
                                 RaiseChangeLevel(s, kChanged);
                             }}};
    EXPECT_EQ(SelectLevelCommand(state, prompts), RESULT_OK);
    EXPECT_EQ(LevelAt(*state.group, 0), first);
    EXPECT_EQ(state.changeLevel, kUnchanged);

    prompts.levelChoices = {{2, nullptr}};
    EXPECT_EQ(SelectLevelCommand(state, prompts), RESULT_OK);
    EXPECT_EQ(CurrentLevel(*state.group), LevelAt(*state.group, 2));
    // A real choice makes level 2 current and marks the group only slightly changed.
    EXPECT_EQ(state.changeLevel, kSlightlyChanged);
}

TEST_F(GroupCommands, DeletingTheOnlyLevelLeavesANewUntitledOne)
{
    Place(level(), 3, 3, kPipeLeftRight);
    prompts.answers = {true};
    // Deleting the only level, after Yes, leaves a fresh untitled level in its place. The pipe
    // laid on the old level is gone.
    EXPECT_EQ(DeleteLevelCommand(state, prompts), RESULT_OK);
    ASSERT_EQ(LevelCount(*state.group), 1u);
    EXPECT_EQ(level().name.value_or(""), kUntitled);
    EXPECT_TRUE(SquareIsEmpty(square(3, 3)));
    EXPECT_EQ(state.changeLevel, kDrasticallyChanged);

    AddLevels(3);
    // The last level is made current; deleting it makes the level before it current.
    state.group->current = LevelAt(*state.group, 2);
    const Level* previous = LevelAt(*state.group, 1);
    prompts.answers = {true};
    EXPECT_EQ(DeleteLevelCommand(state, prompts), RESULT_OK);
    EXPECT_EQ(CurrentLevel(*state.group), previous);
    EXPECT_EQ(LevelCount(*state.group), 2u);
}

// With no memory for the level or group that would take the old one's place,
// the command fails and the group stays as it was, ready to be saved.
TEST_F(GroupCommands, WithoutMemoryForTheReplacementNothingIsLost)
{
    Place(level(), 3, 3, kPipeLeftRight);
    const Level* only = &level();
    const LevelGroup* group = state.group.get();
    prompts.answers = {true};
    // While failingAllocationSize is set, allocations of that size fail. It is reset to 0 before
    // any check runs, so the checks work normally.
    failingAllocationSize = sizeof(Level);
    const ResultCode deleted = DeleteLevelCommand(state, prompts);
    failingAllocationSize = sizeof(LevelGroup);
    const ResultCode made = NewGroupCommand(state, prompts);
    failingAllocationSize = 0;
    EXPECT_EQ(deleted, ERR_NO_MEMORY);
    EXPECT_EQ(made, ERR_NO_MEMORY);
    EXPECT_EQ(state.group.get(), group);
    ASSERT_EQ(LevelCount(*state.group), 1u);
    EXPECT_EQ(&level(), only);
    EXPECT_FALSE(SquareIsEmpty(square(3, 3)));
}

TEST_F(GroupCommands, NewLevelGoesAfterTheCurrentOneUpTo255)
{
    AddLevels(3);
    // AddLevels leaves level 0 current, so the new level goes in at position 1.
    EXPECT_EQ(NewLevelCommand(state, prompts), RESULT_OK);
    EXPECT_EQ(PositionOf(*state.group, CurrentLevel(*state.group)), 1);
    AddLevels(255);
    // At 255 levels, another new level is refused with a box whose button reads "Oopsie". The
    // count stays 255.
    EXPECT_EQ(NewLevelCommand(state, prompts), RESULT_OK);
    EXPECT_EQ(LevelCount(*state.group), 255u);
    EXPECT_EQ(prompts.shown.back().button, "Oopsie");
}

TEST_F(GroupCommands, ClearLevelEmptiesEverySquareAfterYes)
{
    Place(level(), 3, 3, kPipeLeftRight);
    // The first answer, No, leaves the level as it was; the second, Yes, clears it.
    prompts.answers = {false, true};
    EXPECT_EQ(ClearLevelCommand(state, prompts), RESULT_OK);
    EXPECT_FALSE(SquareIsEmpty(square(3, 3)));
    EXPECT_EQ(ClearLevelCommand(state, prompts), RESULT_OK);
    EXPECT_TRUE(SquareIsEmpty(square(3, 3)));
    EXPECT_EQ(state.changeLevel, kDrasticallyChanged);
}

TEST_F(GroupCommands, AddBordersChecksItsEntriesAndShowsTheNewSize)
{
    using Entries = std::array<std::string, 4>;
    // All-zero borders change nothing, so only the dialog is shown and the group stays unchanged.
    prompts.borders = {Entries{"0", "0", "0", "0"}};
    EXPECT_EQ(AddBordersCommand(state, prompts), RESULT_OK);
    EXPECT_EQ(Kinds(), std::vector<std::string>{"borders"});
    EXPECT_EQ(state.changeLevel, kUnchanged);

    prompts.shown.clear();
    // Each rejected entry shows a message and reopens the dialog, which shows what was typed
    // before. The huge first entry fails as a height, and the 100 in the third as a width. The
    // last entries grow the 20 by 13 level to 20 + 3 + 4 = 27 wide and 13 + 1 + 2 = 16 high.
    prompts.borders = {Entries{"-1", "0", "0", "0"}, Entries{"0", "0", "100", "9"},
                       Entries{"99999999999999999999", "0", "0", "0"}, Entries{"1", "2", "3", "4"}};
    EXPECT_EQ(AddBordersCommand(state, prompts), RESULT_OK);
    std::vector<std::string> titles = prompts.Titles();
    EXPECT_EQ(prompts.shown[1].title, "Oh dear!");
    EXPECT_EQ(prompts.shown[3].text.find("The resulting level width"), 0u);
    EXPECT_EQ(prompts.shown[5].text.find("The resulting level height"), 0u);
    EXPECT_EQ(prompts.shown[6].kind, "borders");
    EXPECT_EQ(prompts.shown[6].text, "99999999999999999999,0,0,0"); // the entries as typed
    EXPECT_EQ(titles.back(), "The size is...");
    EXPECT_EQ(prompts.shown.back().text, "The new size is 27, 16");
    EXPECT_EQ(state.changeLevel, kChanged);
}

TEST_F(GroupCommands, CropKeepsAtLeastThreeByThree)
{
    // With the fixture's selection of one square, crop shows a box and changes nothing.
    EXPECT_EQ(CropCommand(state, prompts), RESULT_OK);
    // This area is 2 squares wide, below the minimum width of 3.
    SelectArea(state, SquareArea{2, 2, 2, 5});
    EXPECT_EQ(CropCommand(state, prompts), RESULT_OK);
    EXPECT_EQ(prompts.shown.back().text,
              "Cropping to a width smaller than the mimimum width of 3 is currently not supported");
    SelectWholeLevel(state);
    EXPECT_EQ(CropCommand(state, prompts), RESULT_OK);
    // Cropping to the whole level shows no further box.
    EXPECT_EQ(prompts.shown.size(), 2u);
    level().startViewX = 64;
    // A 3 by 5 crop is allowed. The view start at 64 no longer fits the smaller level, so it is
    // reset to 0.
    SelectArea(state, SquareArea{4, 2, 3, 5});
    EXPECT_EQ(CropCommand(state, prompts), RESULT_OK);
    EXPECT_EQ(level().width, 3u);
    EXPECT_EQ(level().height, 5u);
    EXPECT_EQ(level().startViewX, 0);
    EXPECT_EQ(prompts.shown.back().text, "The new size is 3, 5");
    EXPECT_EQ(state.changeLevel, kDrasticallyChanged);
}

} // namespace
