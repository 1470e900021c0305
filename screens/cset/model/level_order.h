// The order of a group's levels remembered before the select and split
// dialogs, which let the user rearrange them, so that Cancel can put it back.
#pragma once

#include <vector>

#include "level/groups/group_prompts.h"
#include "level/model/level_group.h"

struct RememberedOrder {
    std::vector<const Level*> levels; // empty: could not be remembered
    int changeLevel = 0;
};

// Warns (and remembers nothing) when the memory for it cannot be had.
RememberedOrder RememberLevelOrder(const LevelGroup& group, int changeLevel, GroupPrompts& prompts);
void RestoreLevelOrder(LevelGroup& group, const RememberedOrder& order);
