/*
 * Runs the file choice for level groups. Each pass shows the selector, tests whether the file
 * exists, then asks the questions that apply. A missing file or a declined question returns to the
 * selector with the chosen path kept. A cancel or a failed test ends with RESULT_NOT_PERFORMED and
 * an empty path. All dialogs go through GroupPrompts.
 */
#include "level/groups/group_choose.h"

#include "ground/errors/error_registry.h"
#include "ground/files/file_utils.h"
#include "ground/settings/settings.h"
#include "ground/text_format.h"
#include "level/groups/group_file_names.h"

std::string GroupLoadFilter()
{
    std::string filter = "pmg";
    // The backup extension is joined with ";"; with a backup extension of "bak" the filter would
    // be "pmg;bak".
    if (settings::csetloaddialogshowbakfiles) filter += ";" + settings::backupfileextension;
    return filter;
}

namespace {

using FailureText = std::string (*)(const std::string& path, ResultCode code);

// Shows the selector and tests whether the chosen file exists. False, with
// the path emptied, when the user cancelled or the test itself failed (after
// its message).
bool SelectAndTest(GroupPrompts& prompts, const char* title, const std::string& filter, std::string* path,
                   FailureText failureText, bool* exists)
{
    if (!prompts.SelectFile(title, filter, path)) {
        // Emptying the path, together with the false result, is how callers tell a cancel from a
        // choice.
        path->clear();
        return false;
    }
    const ResultCode code = FileExists(*path, exists);
    // Only negative codes are failures; the file may exist or not.
    if (code >= 0) return true;
    prompts.Tell({BoxInstance::Error, "ERROR!", failureText(*path, code), "Oh dear!"});
    path->clear();
    return false;
}

std::string LoadTestFailure(const std::string& path, ResultCode code)
{
    return FormatText("Error checking to see if the file \"%s\" actually exists:\n%s\nThe existing level-group has "
                      "been kept.",
                      path.c_str(), ErrorText(code));
}

std::string SaveTestFailure(const std::string& path, ResultCode code)
{
    return FormatText("Error checking to see if the file \"%s\" already exists:\n%s\nThe file cannot be saved at "
                      "this location. Try saving elsewhere instead.",
                      path.c_str(), ErrorText(code));
}

} // namespace

ResultCode ChooseGroupFile(GroupPrompts& prompts, std::string* path, bool merge, const std::string& filter)
{
    // A null path is refused before any dialog is shown.
    if (!path) return ERR_SANITY;
    const char* title = merge ? "Select group of levels to merge into the current group."
                              : "Select group of levels to load.";
    for (;;) {
        bool exists = false;
        if (!SelectAndTest(prompts, title, filter, path, LoadTestFailure, &exists)) return RESULT_NOT_PERFORMED;
        if (!exists) {
            prompts.Tell({BoxInstance::Error, "Oh damnation!",
                          FormatText("The file \"%s\" does not exist.", path->c_str()), "Oopsie"});
            // The selector reopens on the missing name, since it starts at *path.
            continue;
        }
        const std::string& backup = settings::backupfileextension;
        // A file without the backup extension is accepted without a question. A backup file needs
        // a yes, and a no reopens the selector.
        if (!HasBackupExtension(*path, backup)) return RESULT_OK;
        if (prompts.AskYesNo(BoxInstance::Normal, "Possible backup file",
                             FormatText("Warning: The file \"%s\" you have chosen has the extension \"%s\" used for "
                                        "backup files. This might mean that it's a backup file and there's probably "
                                        "a newer version of the file around. %s this file?",
                                        path->c_str(), backup.c_str(), merge ? "Merge" : "Load")))
            return RESULT_OK;
    }
}

ResultCode ChooseSaveFile(GroupPrompts& prompts, std::string* path, bool split)
{
    if (!path) return ERR_SANITY;
    const char* title = split ? "Select new group of levels to split off from current group."
                              : "Select group of levels to save.";
    for (;;) {
        bool exists = false;
        // Saving always offers only "pmg", whatever the backup setting is.
        if (!SelectAndTest(prompts, title, "pmg", path, SaveTestFailure, &exists)) return RESULT_NOT_PERFORMED;
        // Declining to overwrite goes back to the selector; a file that does not exist skips this
        // question.
        if (exists && !prompts.AskYesNo(BoxInstance::Normal, "Overwrite existing file confirmation",
                                        FormatText("The file \"%s\" already exists. Overwrite?", path->c_str())))
            continue;
        const std::string& backup = settings::backupfileextension;
        // An existing file with the backup extension is asked about twice in one pass: overwrite
        // first, then the backup warning.
        if (HasBackupExtension(*path, backup) &&
            !prompts.AskYesNo(BoxInstance::Normal, "Not a backup file",
                              FormatText("Warning: The file \"%s\" you have chosen has the extension \"%s\" used for "
                                         "backup files. It is not recommended to save files with the extension used "
                                         "for backup files. Save to this file?",
                                         path->c_str(), backup.c_str())))
            continue;
        return RESULT_OK;
    }
}
