// Saving a group: the backup copy, the save itself and splitting levels off
// into a new file. Every file is written beside its target and renamed over
// it only when complete, so a failed save leaves the old file and the old
// backup byte for byte as they were.
#pragma once

#include <string>

#include "ground/errors/result.h"
#include "level/groups/group_prompts.h"
#include "level/model/level_group.h"

// 0 when the save may go ahead (a backup was made, or there was nothing to
// back up); 1 after a message (the backup was skipped or failed).
ResultCode BackUpBeforeSaving(GroupPrompts& prompts, const std::string& path, const std::string& backupExtension);

// 0, or RESULT_NOT_PERFORMED after the error message.
ResultCode SaveGroup(GroupPrompts& prompts, const LevelGroup& group, const std::string& path, bool split);

// Moves the levels from `first` to the end into a new group saved at path.
// On success the last remaining level becomes current and the user is told;
// when the save fails the levels go back to the end of the group and the
// result is RESULT_NOT_PERFORMED. `first` must not be the first level.
ResultCode SplitOffAndSave(GroupPrompts& prompts, LevelGroup& group, const Level* first, const std::string& path);
