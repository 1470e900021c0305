/*
 * Turns one pass of pointer input over the level into edits and selection changes.
 * HandleLevelPointer checks each button and then the wheel in a fixed order, so one pass may both
 * paint and select. The helpers edit through the square commands and then select the square and
 * layer they touched.
 */
#include "screens/cset/model/level_pointer.h"

#include "level/model/level_square.h"
#include "screens/cset/model/current_object.h"
#include "screens/cset/model/editor_state.h"
#include "screens/cset/model/selection.h"
#include "screens/cset/model/square_edit.h"
#include "screens/cset/model/undoable/square_commands.h"

namespace {

bool IsLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

void Paint(EditorState& state, int col, int row)
{
    // kNoLayer lets the command pick the layer; a valid returned layer becomes the selected one.
    const int placed = PlaceObjectCommand(state, col, row, kNoLayer);
    SelectSquare(state, col, row);
    if (IsLayer(placed)) SelectLayer(state, placed);
    // The last laid pipe is kept only when it is the square just painted.
    if (state.lastLaid.x != col || state.lastLaid.y != row) ClearLastLaid(state);
}

void Select(EditorState& state, const LevelPointerPass& pass)
{
    // A right press sets both the selection and the anchor; while the button is held, the area
    // stretches from the anchor, e.g. anchor (2, 3) and pointer (5, 1) give x 2, y 1, 4 wide, 3
    // high.
    if (pass.rightPressed) {
        SelectSquare(state, pass.col, pass.row);
        state.anchorX = pass.col;
        state.anchorY = pass.row;
    } else {
        SelectArea(state, AreaSpanning(state.anchorX, state.anchorY, pass.col, pass.row));
    }
    ClearLastLaid(state);
}

void SwitchOrTurnUnderPointer(EditorState& state, int col, int row)
{
    int affected = SwitchInterchangeCommand(state, col, row, kNoLayer);
    // An obstacle is turned only when no interchange switched.
    if (affected == kNoLayer) affected = TurnObstacleCommand(state, col, row);
    if (affected == kNoLayer) return;
    SelectSquare(state, col, row);
    if (IsLayer(affected)) SelectLayer(state, affected);
}

} // namespace

void SelectLayer(EditorState& state, int layer)
{
    if (!IsLayer(layer) || layer == state.selectedLayer) return;
    state.selectedLayer = layer;
    state.refresh.selectedLayer = true;
    state.refresh.layerArea = true;
}

void HandleLevelPointer(EditorState& state, const LevelPointerPass& pass)
{
    if (pass.leftHeld && pass.overLevel) Paint(state, pass.col, pass.row);
    if (pass.rightHeld && pass.overLevel) Select(state, pass);
    if (pass.rightReleased && !pass.panelActivated && !pass.overLayerArea && !pass.overLevel)
        ClearSelectionAndLastLaid(state);
    if (pass.middlePressed) {
        if (pass.overLevel) SwitchOrTurnUnderPointer(state, pass.col, pass.row);
        FlipChosenObject(state);
    }
    // The selected layer may be "none": then there is no layer to cycle.
    if (pass.fourthPressed && state.hasSelection() && !pass.overLayerArea && IsLayer(state.selectedLayer)) {
        CycleTileTypeCommand(state, state.selection.x, state.selection.y, state.selectedLayer);
        state.refresh.layerArea = true;
    }
    if (pass.wheelDelta != 0) TurnCurrentObjectByWheel(state, pass.wheelDelta, pass.shiftHeld, pass.invertWheel);
}
