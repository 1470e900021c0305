// The editor's state over a visit to the construction set: a new group on
// entering, the marks that belong to a level reset whenever another level is
// shown, everything given up on leaving.
#pragma once

#include "ground/errors/result.h"

struct EditorState;

// A new untitled group with one empty level and the panel's first choices.
ResultCode StartEditing(EditorState& state);
// No selection, no last laid pipe, the view at the level's start view and
// the completeness taken without an animation.
void ResetLevelState(EditorState& state);
// Empties the undo buffer and frees the group.
void StopEditing(EditorState& state);
// Every part of the screen must be shown again.
void RefreshEverything(EditorState& state);
