// Laying pipe from the keypad: from the last laid pipe one square on in a
// direction, bending the last pipe towards the new one and choosing a pipe
// for the new square that leads on.
#pragma once

#include "level/tiles/directions.h"

struct EditorState;

// The level view in pixels, for scrolling along.
struct ViewWindow {
    int x = 0, y = 0, width = 640, height = 416;
};

// Nothing happens without a selected square and a last laid pipe. Returns
// whether a new pipe was laid.
bool LayPipeFromKeypad(EditorState& state, Direction d, const ViewWindow& view);
