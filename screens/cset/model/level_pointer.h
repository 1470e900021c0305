// What the pointer does over the level in one pass of the input step: the
// left button paints, the right button selects, the middle button switches
// and turns, the fourth cycles a type, the wheel turns the current object.
#pragma once

struct EditorState;

struct LevelPointerPass {
    int col = 0, row = 0;        // the square under the pointer
    bool overLevel = false;      // inside the level and above the panel
    bool overLayerArea = false;  // over the panel's layer-select area
    bool panelActivated = false; // a panel control took this pass's input
    bool leftHeld = false;
    bool rightPressed = false, rightHeld = false, rightReleased = false;
    bool middlePressed = false;
    bool fourthPressed = false;
    int wheelDelta = 0;
    bool shiftHeld = false;
    bool invertWheel = false;
};

void HandleLevelPointer(EditorState& state, const LevelPointerPass& pass);

// Selects layer as the layer-select area's choice (no undo step).
void SelectLayer(EditorState& state, int layer);
