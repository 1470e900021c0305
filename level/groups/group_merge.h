// Merging a loaded group into the one being edited.
#pragma once

#include <memory>

#include "ground/errors/result.h"
#include "level/groups/group_prompts.h"
#include "level/model/level_group.h"

// Moves the loaded group's levels in after the current level and says so;
// a group that would hold more than 255 levels is refused with a message and left
// as it was. The loaded group is freed either way. 0, RESULT_NOT_PERFORMED
// after a refusal, or ERR_NO_MEMORY with the group unchanged.
ResultCode MergeLoadedGroup(GroupPrompts& prompts, LevelGroup& group, std::unique_ptr<LevelGroup> loaded);
