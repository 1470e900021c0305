// The panel's layer-select area: the four layer buttons of the selected
// square, dragging one onto another, the obstacle-and-corners button and the
// switch-or-turn button.
#pragma once

#include "level/model/level_square.h"

struct EditorState;

// Pointer buttons as the toolkit numbers them; 0 is a keyboard shortcut.
enum PanelButton { kKeyboardButton = 0, kLeftButton = 1, kRightButton = 2, kMiddleButton = 3, kFourthButton = 4 };

// Layer button of `layer` clicked: left paints into that layer (the eraser
// empties it), right or fourth cycles its type, middle switches or turns;
// every click selects the layer, and a key (F1..F4) that changes the choice
// records it for undo.
void ClickLayerButton(EditorState& state, int layer, int button);
// A layer button dropped on another: the left button exchanges the two
// layers; the right button moves the dragged layer to the target's place,
// or next to it on the source's side when dropped on the half facing the
// source.
void DropLayerButton(EditorState& state, int source, int target, int button, bool onHalfFacingSource);

// The corner of the 36 x 36 obstacle-and-corners button that (a, b) lies in,
// as a CornerFlags bit, or 0 in its middle.
CornerFlags CornerRegionAt(int a, int b);
// A click at (a, b): toggles the corner clicked, then sets the chosen
// obstacle (or with the eraser on removes the square's obstacle).
void ClickObstacleAndCorners(EditorState& state, int a, int b);

// The switch-or-turn button: the selected square's interchange, or else
// its obstacle.
void SwitchOrTurnSelected(EditorState& state);
