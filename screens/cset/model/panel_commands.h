// Panel commands on the level as a whole: a random position, and the view
// commands of the keyboard.
#pragma once

struct EditorState;

// Places the current object (eraser and random tile included) at a random
// square; on success that square and its layer are selected.
bool PlaceAtRandomPosition(EditorState& state);

// W: the view goes to the level's start view.
void JumpToStartView(EditorState& state);
// Ctrl+W: the view position (in pixels) becomes the level's start view;
// squares cannot be undone across it, so the undo buffer is emptied.
void StoreStartView(EditorState& state, int viewX, int viewY);
