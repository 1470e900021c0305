#include "level/groups/group_choose.h"

#include "ground/errors/error_registry.h"
#include "ground/files/file_utils.h"
#include "ground/settings/settings.h"
#include "ground/text_format.h"
#include "level/groups/group_file_names.h"

std::string GroupLoadFilter()
{
    std::string filter = "pmg";
    if (settings::csetloaddialogshowbakfiles) filter += ";" + settings::backupfileextension;
    return filter;
}

ResultCode ChooseGroupFile(GroupPrompts& prompts, std::string* path, bool merge, const std::string& filter)
{
    if (!path) return ERR_SANITY;
    const char* title = merge ? "Select group of levels to merge into the current group."
                              : "Select group of levels to load.";
    for (;;) {
        if (!prompts.SelectFile(title, filter, path)) {
            path->clear();
            return RESULT_NOT_PERFORMED;
        }
        bool exists = false;
        const ResultCode code = FileExists(*path, &exists);
        if (code < 0) {
            prompts.Tell({BoxInstance::Error, "ERROR!",
                          FormatText("Error checking to see if the file \"%s\" actually exists:\n%s\nThe existing "
                                     "level-group has been kept.",
                                     path->c_str(), ErrorText(code)),
                          "Oh dear!"});
            path->clear();
            return RESULT_NOT_PERFORMED;
        }
        if (!exists) {
            prompts.Tell({BoxInstance::Error, "Oh damnation!",
                          FormatText("The file \"%s\" does not exist.", path->c_str()), "Oopsie"});
            continue;
        }
        const std::string& backup = settings::backupfileextension;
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
        if (!prompts.SelectFile(title, "pmg", path)) {
            path->clear();
            return RESULT_NOT_PERFORMED;
        }
        bool exists = false;
        const ResultCode code = FileExists(*path, &exists);
        if (code < 0) {
            prompts.Tell({BoxInstance::Error, "ERROR!",
                          FormatText("Error checking to see if the file \"%s\" already exists:\n%s\nThe file cannot "
                                     "be saved at this location. Try saving elsewhere instead.",
                                     path->c_str(), ErrorText(code)),
                          "Oh dear!"});
            path->clear();
            return RESULT_NOT_PERFORMED;
        }
        if (exists && !prompts.AskYesNo(BoxInstance::Normal, "Overwrite existing file confirmation",
                                        FormatText("The file \"%s\" already exists. Overwrite?", path->c_str())))
            continue;
        const std::string& backup = settings::backupfileextension;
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
