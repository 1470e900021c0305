// Undo and redo (the panel's buttons, Ctrl+Z and Ctrl+Y): nothing happens,
// silently, when there is nothing to take back or bring back.
#pragma once

struct EditorState;

bool UndoLastEdit(EditorState& state);
bool RedoEdit(EditorState& state);
