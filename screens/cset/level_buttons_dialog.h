// The select-level and split dialogs: a button per level showing its
// overview picture, 16 to a row, that can be dragged onto each other to
// rearrange the group (left button exchanges, right button shuffles).
#pragma once

#include <cstddef>

#include "screens/cset/model/editor_prompts.h"

struct EditorState;

// Runs the dialog on the group. *chosen starts as the chosen level (select)
// or the first level to split off (split) and holds the choice afterwards.
// False for Cancel, or when the dialog could not be built (then reported).
bool RunLevelButtonsDialog(EditorState& state, LevelDialog dialog, std::size_t* chosen);
