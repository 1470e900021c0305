// Flood fill: the length of ordinary pipe through the selected layer of the
// selected square takes the current tile type, square by square.
#pragma once

struct EditorState;

// Returns how many squares changed. Each records its own undo step.
int FloodFillSelectedPipe(EditorState& state);
