/*
 * Exercises the backup-then-save path for level groups on real files in a temporary directory.
 * Each test gets a fresh directory, registered I/O error texts and default settings, so the
 * expected messages and the written size repeat from run to run. Failures are provoked inside
 * InChild, whose lambda lowers the file-size limit or drops rights and returns a string report for
 * the parent to compare. The parent then reads the directory back to confirm that the old file and
 * old backup survive and that no stray names remain. The split tests check the group kept in
 * memory and the tail reloaded from disk.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ground/errors/error_registry.h"
#include "ground/settings/settings.h"
#include "level/groups/group_load.h"
#include "level/groups/group_save.h"
#include "tests/level/groups/group_fixture.h"
#include "tests/level/groups/scripted_prompts.h"
#include "tests/support/temp_dir.h"

namespace {

class GroupSave : public testing::Test {
protected:
    void SetUp() override
    {
        // The expected texts below are built with ErrorText for I/O codes, so those codes are
        // registered before any test runs.
        RegisterIoErrors();
        // Some tests set the compression scheme directly; resetting here keeps that setting from
        // carrying into the next test.
        ResetSettingsToDefaults();
    }

    // What the directory holds besides the expected files: leftovers.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            names.push_back(entry.path().filename().string());
        // Sorting makes the comparison independent of the order in which directory_iterator yields
        // entries, so a leftover temporary file shows up as an extra name.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Saving as the construction set does: backup first, then the group.
    ResultCode BackUpAndSave(const LevelGroup& group)
    {
        // A failed backup stops before SaveGroup, so the group file is never rewritten without a
        // backup step having succeeded; the caller then sees RESULT_NOT_PERFORMED rather than the
        // backup's own code.
        if (BackUpBeforeSaving(prompts, path, "bak") != RESULT_OK) return RESULT_NOT_PERFORMED;
        return SaveGroup(prompts, group, path, false);
    }

    TempDir dir;
    // Both names come from the same TempDir, so the backup sits beside "group.pmg" with the "bak"
    // extension that BackUpAndSave passes on.
    std::string path = dir.File("group.pmg");
    std::string backup = dir.File("group.bak");
    ScriptedPrompts prompts;
};

TEST_F(GroupSave, TheBackupIsThePreviousFile)
{
    WriteGroup(path, *MakeGroup("Old", 2));
    // A stale backup with different bytes proves that the backup is replaced, not kept.
    WriteBytes(backup, {1, 2, 3});
    const std::vector<unsigned char> previous = ReadBytes(path);
    ASSERT_EQ(BackUpAndSave(*MakeGroup("New", 3)), RESULT_OK);
    // The backup must equal the file as it was before saving, while the main file now holds the
    // new group.
    EXPECT_EQ(ReadBytes(backup), previous);
    EXPECT_NE(ReadBytes(path), previous);
    // A backup and save that both succeed show no box at all.
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(Names(), (std::vector<std::string>{"group.bak", "group.pmg"}));
}

TEST_F(GroupSave, NothingToBackUpForANewFile)
{
    // With no existing group.pmg there is nothing to copy: the backup step still succeeds and
    // creates no .bak file.
    ASSERT_EQ(BackUpAndSave(*MakeGroup("New", 1)), RESULT_OK);
    EXPECT_EQ(Names(), (std::vector<std::string>{"group.pmg"}));
}

TEST_F(GroupSave, SavingToABackupNameWarnsAndMakesNoBackup)
{
    // The uppercase "BAK" still counts as the backup extension "bak" passed below.
    path = dir.File("group.BAK");
    WriteGroup(path, *MakeGroup("Old", 1));
    EXPECT_EQ(BackUpBeforeSaving(prompts, path, "bak"), RESULT_NOT_PERFORMED);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "File has same file-extension as backup files");
    EXPECT_EQ(prompts.shown[0].text,
              "Warning: The file \"" + path +
                  "\" you are about to save has the extension \"bak\" which is the extension used for backup files. "
                  "The backup will be skipped. It is recommended you save this file as a file with a different "
                  "file-extension.");
    // The refused backup copies nothing, so the directory holds only the file itself.
    EXPECT_EQ(Names(), (std::vector<std::string>{"group.BAK"}));
}

// The new group is written into the file size limit's reach only in part.
TEST_F(GroupSave, ASaveFailingHalfWayLeavesTheOldFileAndTheBackup)
{
    WriteGroup(path, *MakeGroup("Old", 1));
    WriteBytes(backup, std::vector<unsigned char>(100, 7));
    const std::vector<unsigned char> old = ReadBytes(path);
    std::unique_ptr<LevelGroup> bigger = MakeGroup("New", 6);

    const std::string report = InChild([&] {
        // Fixing the compression scheme makes the new group's written size, and so where it runs
        // into the limit, independent of the default setting.
        settings::compressionschemetouseforsaving = 0;
        LimitFileSize(old.size() + 2000); // room for the backup, not for the new group
        ScriptedPrompts child;
        const ResultCode backedUp = BackUpBeforeSaving(child, path, "bak");
        const ResultCode saved = SaveGroup(child, *bigger, path, false);
        // The report packs the backup code, the save code and the last box shown; the expectation
        // below wants 0 for the backup and 1 for the save.
        return std::to_string(backedUp) + " " + std::to_string(saved) + "|" +
               (child.shown.empty() ? "" : child.shown.back().title + "|" + child.shown.back().text);
    });
    // rfind(..., 0) == 0 tests for a prefix: only the start of the message is fixed, and the error
    // text after the newline is left unchecked.
    EXPECT_EQ(report.rfind("0 1|ERROR!|Error saving level-group \"" + path + "\":\n", 0), 0u) << report;
    // The partly written new group must not have replaced group.pmg, and the sorted names show
    // that no temporary file was left behind.
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(ReadBytes(backup), old); // the backup step before it worked
    EXPECT_EQ(Names(), (std::vector<std::string>{"group.bak", "group.pmg"}));
}

// The packfile layer alone would not report a failure of its last buffered
// write: a file whose last few bytes cannot be written must not seem saved.
TEST_F(GroupSave, AFileCutShortAtItsEndDoesNotReplaceTheOldOne)
{
    std::unique_ptr<LevelGroup> group = MakeGroup("New", 1);
    settings::compressionschemetouseforsaving = 0;
    // The group is written once to a scratch file only to learn its exact size; the limit below is
    // set just under that size.
    WriteGroup(dir.File("sizing.pmg"), *group);
    const std::size_t size = ReadBytes(dir.File("sizing.pmg")).size();
    // Removing the scratch file keeps the final Names() check down to group.pmg alone.
    std::filesystem::remove(dir.File("sizing.pmg"));
    ASSERT_LT(size, 4096u); // one buffer: the only write is at the close
    const std::vector<unsigned char> old(300, 9);
    WriteBytes(path, old);

    const std::string report = InChild([&] {
        // With the limit five bytes below the full size, everything but the tail fits, so the
        // failure can only appear at the final write.
        LimitFileSize(size - 5);
        ScriptedPrompts child;
        const ResultCode saved = SaveGroup(child, *group, path, false);
        return std::to_string(saved) + "|" + (child.shown.empty() ? "" : child.shown[0].text);
    });
    // The save reports 1 with the "File is too big." text, and the 300-byte old file stays as it
    // was.
    EXPECT_EQ(report, "1|Error saving level-group \"" + path + "\":\nFile is too big.");
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(Names(), (std::vector<std::string>{"group.pmg"}));
}

TEST_F(GroupSave, ABackupFailingHalfWayLeavesTheOldBackup)
{
    WriteGroup(path, *MakeGroup("Old", 4));
    const std::vector<unsigned char> oldBackup(100, 7);
    WriteBytes(backup, oldBackup);
    const std::vector<unsigned char> old = ReadBytes(path);

    const std::string report = InChild([&] {
        // At half the old file's size, copying the group into the backup fails partway, so the
        // older 100-byte backup must come through whole.
        LimitFileSize(old.size() / 2);
        ScriptedPrompts child;
        const ResultCode backedUp = BackUpBeforeSaving(child, path, "bak");
        return std::to_string(backedUp) + "|" + child.shown.at(0).title + "|" + child.shown.at(0).text;
    });
    EXPECT_EQ(report, "1|ERROR!|Error making a backup (this error could involve either the level-file or the "
                      "backup-file):\nFile is too big.");
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(ReadBytes(backup), oldBackup);
    EXPECT_EQ(Names(), (std::vector<std::string>{"group.bak", "group.pmg"}));
}

// Run as an ordinary user, so that the directory's bits count under root too.
TEST_F(GroupSave, AReadOnlyDirectoryGivesTheMessageAndChangesNothing)
{
    WriteGroup(path, *MakeGroup("Old", 1));
    WriteBytes(backup, {4, 5, 6});
    const std::vector<unsigned char> old = ReadBytes(path);
    std::unique_ptr<LevelGroup> group = MakeGroup("New", 2);
    // 0555 takes away write permission on the directory, so neither a backup nor a new group file
    // can be created in it.
    chmod(dir.Path().c_str(), 0555);

    const std::string report = InChild([&] {
        // If rights cannot be dropped, the report reads "cannot drop rights" and the comparison
        // below fails instead of passing by accident.
        if (!DropRights()) return std::string("cannot drop rights");
        ScriptedPrompts child;
        const ResultCode backedUp = BackUpBeforeSaving(child, path, "bak");
        const ResultCode saved = SaveGroup(child, *group, path, false);
        std::string texts;
        for (const ShownBox& box : child.shown) texts += box.title + "|" + box.text + "\n";
        return std::to_string(backedUp) + " " + std::to_string(saved) + "\n" + texts;
    });
    // Write permission is restored only after the child has run.
    chmod(dir.Path().c_str(), 0700);
    const std::string denied = ErrorText(ERR_IO_NO_PERMISSION);
    // Both steps fail with the no-permission text, backup first; each box appears on its own line,
    // as the loop in the child joined them.
    EXPECT_EQ(report, "1 1\nERROR!|Error making a backup (this error could involve either the level-file or the "
                      "backup-file):\n" + denied + "\nERROR!|Error saving level-group \"" + path + "\":\n" + denied +
                          "\n");
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(ReadBytes(backup), (std::vector<unsigned char>{4, 5, 6}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"group.bak", "group.pmg"}));
}

TEST_F(GroupSave, ASavedFileKeepsTheOldFilesPermissions)
{
    WriteGroup(path, *MakeGroup("Old", 1));
    // The mask 0777 compares only the permission bits, which must still be 0640 after the old file
    // has been replaced.
    chmod(path.c_str(), 0640);
    ASSERT_EQ(SaveGroup(prompts, *MakeGroup("New", 1), path, false), RESULT_OK);
    struct stat info {};
    stat(path.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(GroupSave, SplittingSavesTheTailAndKeepsTheHead)
{
    std::unique_ptr<LevelGroup> group = MakeGroup("Whole", 5);
    const std::string split = dir.File("tail.pmg");
    // Splitting at levels[3] sends levels 4 and 5 (indices 3 and 4) to tail.pmg; the first three
    // stay, and current is expected on levels[2], the last one left.
    ASSERT_EQ(SplitOffAndSave(prompts, *group, group->levels[3].get(), split), RESULT_OK);
    ASSERT_EQ(LevelCount(*group), 3u);
    EXPECT_EQ(group->current, group->levels[2].get());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "Split succeeded");
    EXPECT_EQ(prompts.shown[0].text, "The group has successfully been split.\nThe 2 split levels are now in \"" +
                                         split + "\"\nThere are 3 levels remaining in the current group.");
    // Only the first progress entry is checked, that is, its title and text.
    EXPECT_EQ(prompts.progress.front(), "show:Saving.../Splitting...");

    LoadedGroup tail;
    // Loading the tail back shows that the file holds the split-off levels in their order.
    ASSERT_EQ(LoadGroup(prompts, split, false, &tail), RESULT_OK);
    ASSERT_EQ(LevelCount(*tail.group), 2u);
    EXPECT_EQ(tail.group->levels[0]->name, "Whole 4");
    EXPECT_EQ(tail.group->levels[1]->name, "Whole 5");
}

TEST_F(GroupSave, AFailedSplitPutsTheLevelsBack)
{
    std::unique_ptr<LevelGroup> group = MakeGroup("Whole", 4);
    Level* const current = group->levels[3].get();
    group->current = current;
    // The "missing" subdirectory does not exist, so writing tail.pmg fails.
    const std::string split = dir.File("missing/tail.pmg");
    EXPECT_EQ(SplitOffAndSave(prompts, *group, group->levels[1].get(), split), RESULT_NOT_PERFORMED);
    ASSERT_EQ(LevelCount(*group), 4u);
    // After the failure all four levels are back in their original order, and current compares
    // equal as a pointer, not just by name.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(group->levels[i]->name, "Whole " + std::to_string(i + 1));
    EXPECT_EQ(group->current, current);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text.rfind("Error saving level-group \"" + split + "\" while attempting to split:\n", 0),
              0u)
        << prompts.shown[0].text;
}

} // namespace
