/*
 * Backs up an existing level file by copying it to the backup-extension path, saves a group behind
 * a progress box, and splits the trailing levels of a group off into a file of their own. Each
 * failure is shown in a message and reported as RESULT_NOT_PERFORMED, or as a negative code where
 * one exists. SplitOffAndSave builds on SaveGroup: a split whose normalising or saving fails
 * splices the levels back onto the end of the group and restores the current level.
 */
#include "level/groups/group_save.h"

#include <memory>

#include "ground/errors/error_registry.h"
#include "ground/files/file_utils.h"
#include "ground/text_format.h"
#include "level/groups/group_file_names.h"
#include "level/pmg/pmg_file.h"

ResultCode BackUpBeforeSaving(GroupPrompts& prompts, const std::string& path, const std::string& backupExtension)
{
    // A path that already ends in the backup extension gets a warning and no copy; the result is
    // RESULT_NOT_PERFORMED, not an error code.
    if (HasBackupExtension(path, backupExtension)) {
        prompts.Tell({BoxInstance::Normal, "File has same file-extension as backup files",
                      FormatText("Warning: The file \"%s\" you are about to save has the extension \"%s\" which is "
                                 "the extension used for backup files. The backup will be skipped. It is recommended "
                                 "you save this file as a file with a different file-extension.",
                                 path.c_str(), backupExtension.c_str()),
                      "OK"});
        return RESULT_NOT_PERFORMED;
    }
    bool exists = false;
    ResultCode code = FileExists(path, &exists);
    // Only negative codes count as failure here and below; any non-negative code lets the backup
    // go ahead.
    if (code < 0) {
        prompts.Tell({BoxInstance::Error, "ERROR!",
                      FormatText("Error checking to see if backup exists:\n%s", ErrorText(code)), "Continue"});
        return RESULT_NOT_PERFORMED;
    }
    // With no existing file there is nothing to copy, so any earlier backup stays untouched.
    if (!exists) return RESULT_OK;
    code = CopyFile(path, WithExtension(path, backupExtension));
    if (code < 0) {
        prompts.Tell({BoxInstance::Error, "ERROR!",
                      FormatText("Error making a backup (this error could involve either the level-file or the "
                                 "backup-file):\n%s",
                                 ErrorText(code)),
                      "Continue"});
        return RESULT_NOT_PERFORMED;
    }
    return RESULT_OK;
}

ResultCode SaveGroup(GroupPrompts& prompts, const LevelGroup& group, const std::string& path, bool split)
{
    // The destructor hides the box only when the function returns, so on failure the box still
    // shows "Error!" while the message box is up.
    ProgressShown progress(prompts, "Saving...", split ? "Splitting..." : "Saving...");
    // The writer makes the file whole in memory and writes it safely.
    const ResultCode code = WriteLevelGroup(path, group);
    // Any non-negative writer code becomes RESULT_OK, because SplitOffAndSave tests for RESULT_OK
    // exactly.
    if (code >= 0) return RESULT_OK;
    prompts.ProgressFailed();
    prompts.Tell({BoxInstance::Error, "ERROR!",
                  FormatText("Error saving level-group \"%s\"%s:\n%s", path.c_str(),
                             split ? " while attempting to split" : "", ErrorText(code)),
                  "Oh dear!"});
    // The writer's own code appears only in the message text; the caller sees
    // RESULT_NOT_PERFORMED.
    return RESULT_NOT_PERFORMED;
}

ResultCode SplitOffAndSave(GroupPrompts& prompts, LevelGroup& group, const Level* first, const std::string& path)
{
    // Position 0 and negative positions are refused before the group is touched.
    if (PositionOf(group, first) <= 0) return ERR_SANITY;
    // Kept so that a failed split can restore it once the levels are back.
    Level* const current = group.current;
    std::unique_ptr<LevelGroup> tail;
    ResultCode code = SplitGroupFrom(group, first, &tail);
    if (code < 0) return code;
    // A normalising failure skips the save and takes the splice-back path with its negative code.
    code = NormaliseGroup(*tail);
    if (code >= 0) code = SaveGroup(prompts, *tail, path, true);
    if (code != RESULT_OK) {
        // The split levels go back where they were, at the end; the list
        // still has the room they took, so this cannot fail for memory.
        const ResultCode back = SpliceGroupAfter(group, nullptr, *tail);
        // If splicing back fails, its error is returned and current is not restored.
        if (back < 0) return back;
        group.current = current;
        // Negative codes pass through as they are; SaveGroup's RESULT_NOT_PERFORMED stays
        // RESULT_NOT_PERFORMED.
        return code < 0 ? code : RESULT_NOT_PERFORMED;
    }
    group.current = group.levels.back().get();
    prompts.Tell({BoxInstance::Normal, "Split succeeded",
                  FormatText("The group has successfully been split.\nThe %d split levels are now in \"%s\"\nThere "
                             "are %d levels remaining in the current group.",
                             static_cast<int>(LevelCount(*tail)), path.c_str(), static_cast<int>(LevelCount(group))),
                  "OK"});
    return RESULT_OK;
}
