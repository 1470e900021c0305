// Choosing the file of a group to load, merge, save or split off, with the
// existence, overwrite and backup-extension checks.
#pragma once

#include <string>

#include "ground/errors/result.h"
#include "level/groups/group_prompts.h"

// The load and merge selectors show "pmg" files, and backups too when the
// construction set's setting csetloaddialogshowbakfiles is on.
std::string GroupLoadFilter();

// 0 with the chosen path, or 1 with the path emptied (cancelled, or an error
// was shown). The selector starts at *path.
ResultCode ChooseGroupFile(GroupPrompts& prompts, std::string* path, bool merge, const std::string& filter);
// The same for saving ("pmg" files), or splitting off a new group.
ResultCode ChooseSaveFile(GroupPrompts& prompts, std::string* path, bool split);
