/*
 * Turns clicks and drops on the layer-select area into editing commands on the selected square.
 * Each entry point does nothing without a selection, takes the square from the selection's x and
 * y, runs its commands and then marks the layer area for redrawing. ClickLayerButton and
 * SwitchOrTurnSelected both try the interchange first and turn the obstacle only when no
 * interchange was switched. CornerRegionAt maps a point on the obstacle button to a corner flag
 * for ClickObstacleAndCorners.
 */
#include "screens/cset/model/layer_area.h"

#include "level/model/level_editing.h"
#include "screens/cset/model/editor_state.h"
#include "screens/cset/model/level_pointer.h"
#include "screens/cset/model/square_edit.h"
#include "screens/cset/model/undoable/square_commands.h"

namespace {

// Layers run from 0 to kLayerCount - 1; any other number makes the callers return with nothing
// changed.
bool IsLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

} // namespace

void ClickLayerButton(EditorState& state, int layer, int button)
{
    if (!IsLayer(layer) || !state.hasSelection()) return;
    const int x = state.selection.x, y = state.selection.y;
    switch (button) {
    // The keyboard shortcut returns at once, so here it neither runs SelectLayer nor marks the
    // area for redrawing.
    case kKeyboardButton: ChooseLayerByKeyCommand(state, layer); return;
    case kLeftButton: PlaceObjectCommand(state, x, y, layer); break;
    case kRightButton:
    case kFourthButton: CycleTileTypeCommand(state, x, y, layer); break;
    case kMiddleButton:
        // kNoLayer back from the switch means no interchange was switched, so the square's
        // obstacle is turned instead.
        if (SwitchInterchangeCommand(state, x, y, layer) == kNoLayer) TurnObstacleCommand(state, x, y);
        break;
    default: break;
    }
    SelectLayer(state, layer);
    state.refresh.layerArea = true;
}

void DropLayerButton(EditorState& state, int source, int target, int button, bool onHalfFacingSource)
{
    if (!IsLayer(source) || !IsLayer(target) || source == target || !state.hasSelection()) return;
    const int x = state.selection.x, y = state.selection.y;
    if (button == kLeftButton) {
        ExchangeLayersCommand(state, x, y, source, target);
    } else if (button == kRightButton) {
        // Example: dragging layer 0 onto the half of layer 2 that faces it gives 2 - 1 = 1, and
        // from 3 onto the near half of 1 it gives 2. Dropped on the near half of a neighbour,
        // position equals source and nothing moves.
        const int position = onHalfFacingSource ? target + (source > target ? 1 : -1) : target;
        if (position != source) MoveLayerCommand(state, x, y, source, position);
    }
    state.refresh.layerArea = true;
}

CornerFlags CornerRegionAt(int a, int b)
{
    // The tests run in order, so the first that holds wins. Example: (5, 5) sums to 10, so 1; (30,
    // 2) has 2 < 10, so 2; (2, 30) has 30 > 22, so 4; (30, 30) sums to 60, so 8; (18, 18) fails
    // every test, so 0.
    if (a + b <= 15) return 1;
    if (b < a - 20) return 2;
    if (b > a + 20) return 4;
    if (a + b >= 57) return 8;
    return 0;
}

void ClickObstacleAndCorners(EditorState& state, int a, int b)
{
    if (!state.hasSelection()) return;
    const int x = state.selection.x, y = state.selection.y;
    // One click can both toggle a corner and change the obstacle.
    if (const CornerFlags corner = CornerRegionAt(a, b)) ToggleCornersCommand(state, x, y, corner);
    const ObjectIndex object = state.currentObject();
    const LevelSquare& square = state.level().Square(x, y);
    // Only objects from kFirstObstacleObject to kLastObject stand for obstacles, and the square
    // must allow that obstacle. Without the eraser, any other object leaves the obstacle alone.
    if (!state.eraserOn && object >= kFirstObstacleObject && object <= kLastObject &&
        ObstacleAllowedOnSquare(square, ObstacleOfObject(object)))
        SetObstacleCommand(state, x, y, ObstacleOfObject(object));
    else if (state.eraserOn && square.obstacle != kNoObstacle)
        RemoveObstacleCommand(state, x, y);
    state.refresh.layerArea = true;
}

void SwitchOrTurnSelected(EditorState& state)
{
    if (!state.hasSelection()) return;
    const int x = state.selection.x, y = state.selection.y;
    // Called with kNoLayer instead of a layer; a kNoLayer result means no interchange was
    // switched, and the obstacle is turned instead.
    if (SwitchInterchangeCommand(state, x, y, kNoLayer) == kNoLayer) TurnObstacleCommand(state, x, y);
    state.refresh.layerArea = true;
}
