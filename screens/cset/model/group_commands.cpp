/*
 * Carries out the group menu's commands on EditorState, talking to the user only through
 * EditorPrompts. AskToSaveChanges guards exit, load and new group, looping over SaveGroupCommand
 * until a save works or the user answers No or Cancel. SaveGroupCommand picks a path, makes an
 * optional backup, writes the group and marks it unchanged. Load, merge and split choose files and
 * check backup extensions and passwords. They then replace or change state.group, set the change
 * level and empty the undo buffer. Split remembers the level order first, so each unfinished way
 * out can put it back.
 */
#include "screens/cset/model/group_commands.h"

#include <filesystem>
#include <new>

#include "ground/files/file_utils.h"
#include "ground/settings/settings.h"
#include "ground/text_format.h"
#include "level/groups/group_choose.h"
#include "level/groups/group_file_names.h"
#include "level/groups/group_load.h"
#include "level/groups/group_merge.h"
#include "level/groups/group_save.h"
#include "screens/cset/model/change_level.h"
#include "screens/cset/model/editor_session.h"
#include "screens/cset/model/editor_state.h"
#include "screens/cset/model/level_order.h"

namespace {

// Untitled groups show kUntitled in messages.
std::string GroupName(const LevelGroup& group) { return group.name.value_or(kUntitled); }

// The question's text with the group's name in place of its one "%s".
std::string WithGroupName(const char* text, const std::string& name)
{
    std::string filled = text;
    // Only the first "%s" is replaced, and the name goes in as plain text, so a '%' in a group
    // name is never read as a format.
    if (const std::size_t at = filled.find("%s"); at != std::string::npos) filled.replace(at, 2, name);
    return filled;
}

// The question for one reason, plus the one asked again after that save failed or was cancelled.
struct SaveQuestion {
    const char* title;
    const char* text;
    const char* retryTitle;
    const char* retryText;
};

const SaveQuestion& QuestionFor(SaveReason reason)
{
    // Function-local statics, built once on first use and returned by reference.
    static const SaveQuestion exit{
        "Exit confirmation",
        "You are about to exit and there are unsaved changes in the group \"%s\". Do you want to save the group?\n'Yes' "
        "exits and saves the group. 'No' exits and does not save the group, 'Cancel' cancels the exit.",
        "Save of existing group cancelled or failed when trying to exit!",
        "When trying to exit, the save either failed or was cancelled, and there are still unsaved changes in the "
        "group \"%s\".\nDo you want to make another attempt to save the group (possibly in a different location)?\n"
        "'Yes' makes another attempt to save the group and exit. 'No' exits and does not save the group, 'Cancel' "
        "cancels the exit."};
    static const SaveQuestion load{
        "Load group confirmation",
        "Loading a group will erase the existing group \"%s\" with unsaved changes which has not been saved since the "
        "last change. Do you want to save the existing group?\n'Yes' saves the existing group before the new group is "
        "loaded. 'No' loads the new group in without saving the existing group, 'Cancel' cancels the load.",
        "Save of existing group cancelled or failed when trying to load a group in!",
        "When trying to load a group, the save of the existing group either failed or was cancelled, and there are "
        "still unsaved changes in the existing group \"%s\". Do you want to make another attempt to save the "
        "existing group (possibly in a different location)?\n'Yes' makes another attempt to save the existing group "
        "before the new group is loaded. 'No' loads the new group in without saving the existing group, 'Cancel' "
        "cancels the load."};
    static const SaveQuestion newGroup{
        "Create new group confirmation",
        "Creating a new group will erase the existing group \"%s\" with unsaved changes which has not been saved since "
        "the last change. Do you want to save the existing group?\n'Yes' saves the existing group before the new "
        "group is created. 'No' creates the new group without saving the existing group, 'Cancel' cancels the "
        "creation of the new group.",
        "Save of existing group cancelled or failed when trying to create a new group!",
        "When trying to create a new group, the save of the existing group either failed or was cancelled, and there "
        "are still unsaved changes in the existing group \"%s\". Do you want to make another attempt to save the "
        "existing group (possibly in a different location)?\n'Yes' makes another attempt to save the existing group "
        "before the new group is created. 'No' creates the new group without saving the existing group, 'Cancel' "
        "cancels the creation of the new group."};
    switch (reason) {
    case SaveReason::Load: return load;
    case SaveReason::NewGroup: return newGroup;
    // Exit and any other value get the exit wording.
    default: return exit;
    }
}

// Step 5 of a save: the backup, and whether to go on without one.
bool BackedUpOrSkipped(EditorPrompts& prompts, const std::string& path)
{
    // With backups turned off, the save goes straight on.
    if (!settings::enablecsetbackups) return true;
    if (BackUpBeforeSaving(prompts, path, settings::backupfileextension) == RESULT_OK) return true;
    // Continue lets the save go on without a backup; Abort returns false and the caller stops the
    // save.
    return prompts.AskContinueAbort(
        BoxInstance::Error, "Skip backup confirmation",
        FormatText("The attempt to backup the file \"%s\" failed or did not take place. Continue with the save?\n"
                   "'Continue' saves the file without making a backup. 'Abort' aborts this save-operation and does "
                   "not save this group.",
                   path.c_str()));
}

// A negative error is kept as it is; any other non-OK code, such as a cancel, becomes
// RESULT_NOT_PERFORMED so callers never take it for a save.
ResultCode NotDone(ResultCode code) { return code < 0 ? code : RESULT_NOT_PERFORMED; }

// The group password of a loaded group: a reminder for files older than
// version 7, else asked until it is right or the user gives up.
bool PasswordAccepted(EditorPrompts& prompts, const std::string& path, const LoadedGroup& loaded)
{
    // A missing password counts as empty, which loads without any question.
    const std::string password = loaded.group->password.value_or("");
    if (password.empty()) return true;
    // For file versions below 7, the password is shown once as a reminder and the load goes on.
    if (loaded.version < 7) {
        prompts.Tell({BoxInstance::Normal, "Just a friendly warning.",
                      FormatText("From now on, you will be required to enter the group-password if you want to load "
                                 "or merge this level into the construction-set. As you've just tried to load a file "
                                 "using a version of the file-format older than when entering the group-password "
                                 "became a requirement, here is a reminder of the password.\n\n%s\n\nOnce you save "
                                 "this level, you must enter the password to load it in the construction-set (unless "
                                 "you clear the password-field (which means there's no password)).",
                                 password.c_str()),
                      "OK. I'll bear that in mind."});
        return true;
    }
    // Asks until the entry matches or the user gives up; a wrong entry is reported and asked for
    // again.
    for (;;) {
        std::string entry;
        if (!prompts.AskGroupPassword(path, &entry)) {
            prompts.Tell({BoxInstance::Error, "Not loaded/merged.",
                          FormatText("Because you did not enter the group password, the group \"%s\" could not be "
                                     "loaded/merged.",
                                     GroupName(*loaded.group).c_str()),
                          "OK."});
            return false;
        }
        // The entry is compared with SameFileName.
        if (SameFileName(entry, password)) return true;
        prompts.Tell({BoxInstance::Error, "Wrong password.", "The group-password you entered was wrong. Please try again.",
                      "OK."});
    }
}

bool AskAboutBackupFile(EditorPrompts& prompts, const std::string& path, const char* title, const char* verb)
{
    const std::string& extension = settings::backupfileextension;
    // An empty path (a group never saved) or one without the backup extension goes on without a
    // question.
    if (path.empty() || !HasBackupExtension(path, extension)) return true;
    return prompts.AskYesNo(
        BoxInstance::Normal, title,
        FormatText("Warning: The file \"%s\" of the group you have chosen to %s has the extension \"%s\" used for "
                   "backup files. This might mean that it's a backup file and there's probably a newer version of "
                   "the file around. Do you want to %s this file?",
                   path.c_str(), verb, extension.c_str(), verb));
}

// Used on every way out of a split that did not finish: puts back the remembered level order and
// change level.
void RestoreAfterSplit(EditorState& state, const RememberedOrder& order)
{
    RestoreLevelOrder(*state.group, order);
    SetChangeLevel(state, order.changeLevel);
}

} // namespace

bool GroupHasUnsavedChanges(const EditorState& state)
{
    // With the setting on, kSlightlyChanged (2) counts as saved, and only kChanged (3) or
    // kDrasticallyChanged (4) lead to a question.
    if (settings::donotprompttosaveunsavedwhengroupchangedslightly) return state.changeLevel > kSlightlyChanged;
    return state.changeLevel != kUnchanged;
}

bool AskToSaveChanges(EditorState& state, EditorPrompts& prompts, SaveReason reason)
{
    if (!GroupHasUnsavedChanges(state)) return true;
    const SaveQuestion& question = QuestionFor(reason);
    const std::string name = GroupName(*state.group);
    Answer answer = prompts.AskYesNoCancel(BoxInstance::Normal, question.title, WithGroupName(question.text, name));
    // The first attempt saves to the current file; after a failure or cancel, retries use save-as
    // so another location can be chosen.
    bool saveAs = false;
    for (;;) {
        if (answer == Answer::Cancel) return false;
        if (answer == Answer::No) return true;
        // Only RESULT_OK counts as saved; RESULT_NOT_PERFORMED or an error leads to the retry
        // question.
        if (SaveGroupCommand(state, prompts, saveAs) == RESULT_OK) return true;
        saveAs = true;
        answer = prompts.AskYesNoCancel(BoxInstance::Error, question.retryTitle,
                                        WithGroupName(question.retryText, name));
    }
}

ResultCode SaveGroupCommand(EditorState& state, EditorPrompts& prompts, bool saveAs)
{
    std::string path = state.fileName;
    // A group never saved has no file name, so it always goes through the file chooser.
    if (path.empty()) saveAs = true;
    if (saveAs) {
        if (const ResultCode chosen = ChooseSaveFile(prompts, &path, false); chosen != RESULT_OK) return NotDone(chosen);
    } else if (state.changeLevel == kDrasticallyChanged) {
        const Answer answer = prompts.AskYesNoCancel(
            BoxInstance::Normal, "Saving with drastic changes confirmation",
            FormatText("The group has changed drastically since the last save. You might want to consider saving to "
                       "a different file. Do you want to save to the existing file \"%s\"? If you chose 'No', you "
                       "will be asked to choose another file to save to.",
                       path.c_str()));
        if (answer == Answer::Cancel) return RESULT_NOT_PERFORMED;
        if (answer == Answer::No) {
            saveAs = true;
            if (const ResultCode chosen = ChooseSaveFile(prompts, &path, false); chosen != RESULT_OK)
                return NotDone(chosen);
        }
    }
    // Nothing written is never a save.
    if (path.empty()) return RESULT_NOT_PERFORMED;
    // A refused backup ends the save before anything is written.
    if (!BackedUpOrSkipped(prompts, path)) return RESULT_NOT_PERFORMED;
    if (const ResultCode saved = SaveGroup(prompts, *state.group, path, false); saved != RESULT_OK) return NotDone(saved);
    // Only a save-as adopts the new path; a plain save keeps fileName.
    if (saveAs) state.fileName = path;
    // Only a completed write marks the group unchanged and the title for redraw.
    SetChangeLevel(state, kUnchanged);
    state.refresh.title = true;
    return RESULT_OK;
}

ResultCode NewGroupCommand(EditorState& state, EditorPrompts& prompts)
{
    // Declining leaves the group as it was and still returns RESULT_OK, since a refusal is not an
    // error.
    if (!AskToSaveChanges(state, prompts, SaveReason::NewGroup)) return RESULT_OK;
    // The new group is whole before the old one goes.
    std::unique_ptr<LevelGroup> group(new (std::nothrow) LevelGroup);
    // nothrow new gives null instead of throwing, and null becomes ERR_NO_MEMORY.
    if (!group) return ERR_NO_MEMORY;
    if (const ResultCode made = NewGroup(*group); made < 0) return made;
    if (const ResultCode normalised = NormaliseGroup(*group); normalised < 0) return normalised;
    state.group = std::move(group);
    state.fileName.clear();
    // A new group is marked drastically changed, so GroupHasUnsavedChanges holds for it and
    // leaving asks to save.
    SetChangeLevel(state, kDrasticallyChanged);
    EmptyUndoBuffer(state.undo);
    ResetLevelState(state);
    RefreshEverything(state);
    return RESULT_OK;
}

ResultCode LoadGroupCommand(EditorState& state, EditorPrompts& prompts, bool merge)
{
    // Before a merge, the current group's own file is checked for the backup extension.
    if (merge && !AskAboutBackupFile(prompts, state.fileName, "Merge group: Possible backup file", "merge into"))
        return RESULT_OK;
    std::string path = state.fileName;
    // The chooser starts from the current file name; a cancel or an empty choice ends quietly.
    if (ChooseGroupFile(prompts, &path, merge, GroupLoadFilter()) != RESULT_OK || path.empty()) return RESULT_OK;
    // Unsaved changes are asked about only when replacing, and only after a file was chosen, so a
    // cancelled chooser never asks.
    if (!merge && !AskToSaveChanges(state, prompts, SaveReason::Load)) return RESULT_OK;

    LoadedGroup loaded;
    const ResultCode read = LoadGroup(prompts, path, merge, &loaded);
    if (read < 0) {
        // The file went between choosing and loading: say so, keep the group.
        ReportLoadFailure(prompts, path, merge, read);
        return RESULT_OK;
    }
    // Any other non-negative code, or no group, means nothing was loaded; WARN_SALVAGED loads but
    // is noted for the change level.
    if ((read != RESULT_OK && read != WARN_SALVAGED) || !loaded.group) return RESULT_OK;
    const bool salvaged = read == WARN_SALVAGED;
    // A refused password ends the command after PasswordAccepted's message, with the group
    // unchanged.
    if (!PasswordAccepted(prompts, path, loaded)) return RESULT_OK;

    if (merge) {
        // The loaded group is handed over to the merge; a non-OK, non-negative merge result ends
        // quietly.
        const ResultCode merged = MergeLoadedGroup(prompts, *state.group, std::move(loaded.group));
        if (merged < 0) return merged;
        if (merged != RESULT_OK) return RESULT_OK;
        // A salvaged merge is raised to drastic change, a clean one to change.
        RaiseChangeLevel(state, salvaged ? kDrasticallyChanged : kChanged);
    } else {
        // Replacing state.group frees the old group, then the level marks and the whole screen are
        // reset for the new one.
        state.group = std::move(loaded.group);
        state.fileName = path;
        SetChangeLevel(state, salvaged ? kDrasticallyChanged : kUnchanged);
        ResetLevelState(state);
        RefreshEverything(state);
    }
    // Both the merge and the replace paths empty the undo buffer.
    EmptyUndoBuffer(state.undo);
    state.refresh.title = true;
    return RESULT_OK;
}

ResultCode SplitGroupCommand(EditorState& state, EditorPrompts& prompts)
{
    LevelGroup& group = *state.group;
    // A split needs levels on both sides, so fewer than two levels is refused at once.
    if (LevelCount(group) < 2) {
        prompts.Tell({BoxInstance::Error, "This group has just one level",
                      "There is only one level in this group, so splitting it does not make sense.", "Mmm... ok"});
        return RESULT_OK;
    }
    if (!AskAboutBackupFile(prompts, state.fileName, "Split group: Possible backup file", "split")) return RESULT_OK;
    // Remembered before the level dialog and put back by RestoreAfterSplit on each way out below
    // that does not finish the split.
    const RememberedOrder order = RememberLevelOrder(group, state.changeLevel, prompts);

    const int current = PositionOf(group, CurrentLevel(group));
    // The dialog starts at the current level's position, or at 1 when that position is 0 or
    // negative.
    std::size_t first = current <= 0 ? 1 : static_cast<std::size_t>(current);
    if (!prompts.ChooseLevel(state, LevelDialog::Split, &first)) {
        RestoreAfterSplit(state, order);
        return RESULT_OK;
    }
    // first must leave levels on both sides: with 5 levels, 1 to 4 are accepted, while 0 or 5 and
    // above are refused.
    if (first == 0 || first >= LevelCount(group)) {
        RestoreAfterSplit(state, order);
        prompts.Tell({BoxInstance::Error, "The group cannot be split like this",
                      "There are no remaining levels in the existing group. The split will not take place.", "OK"});
        return RESULT_OK;
    }
    std::string path = state.fileName;
    // Asks for a file until it names a file other than the group's own; a cancel or empty choice
    // restores and ends.
    for (;;) {
        if (ChooseSaveFile(prompts, &path, true) != RESULT_OK || path.empty()) {
            RestoreAfterSplit(state, order);
            return RESULT_OK;
        }
        if (!SameGroupFile(path, state.fileName)) break;
        prompts.Tell({BoxInstance::Error, "Same filename as original.",
                      "You have chosen the same filename as the original. Please chose another filename.", "OK"});
    }
    if (!BackedUpOrSkipped(prompts, path)) {
        RestoreAfterSplit(state, order);
        return RESULT_OK;
    }
    // The split is made at the level at position first and saved to path.
    const ResultCode split = SplitOffAndSave(prompts, group, LevelAt(group, first), path);
    if (split != RESULT_OK) {
        RestoreAfterSplit(state, order);
        // A negative code is passed on as an error; any other failure ends quietly after the
        // restore.
        return split < 0 ? split : RESULT_OK;
    }
    // The group now has fewer levels, so the level marks are reset and the change level raised.
    ResetLevelState(state);
    RaiseChangeLevel(state, kDrasticallyChanged);
    EmptyUndoBuffer(state.undo);
    state.refresh.title = true;
    return RESULT_OK;
}

bool SaveBeforeTest(EditorState& state, EditorPrompts& prompts)
{
    // Saves only when the setting is on and there is something to save; otherwise the test goes
    // ahead.
    if (!settings::savegroupbeforetest || !GroupHasUnsavedChanges(state)) return true;
    return SaveGroupCommand(state, prompts, false) == RESULT_OK;
}

bool ExitCommand(EditorState& state, EditorPrompts& prompts)
{
    return AskToSaveChanges(state, prompts, SaveReason::Exit);
}

bool SameGroupFile(const std::string& a, const std::string& b)
{
    // An empty path never matches, not even another empty one.
    if (a.empty() || b.empty()) return false;
    if (SameFileName(a, b)) return true;
    std::error_code failed;
    // The error_code overload does not throw; a failure on either path counts as a different file.
    const std::filesystem::path ca = std::filesystem::weakly_canonical(a, failed);
    if (failed) return false;
    const std::filesystem::path cb = std::filesystem::weakly_canonical(b, failed);
    if (failed) return false;
    return ca == cb;
}
