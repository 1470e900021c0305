#include "screens/cset/model/editor_state.h"
#include "screens/cset/model/square_edit.h"
#include "screens/cset/model/undoable/square_commands.h"

void ChooseLayerByKeyCommand(EditorState& state, int layer)
{
    // Out-of-range or unchanged layers do nothing. The step is pushed before selectedLayer changes
    // so it records the previous choice, and RestoreEditorMarks gives that choice back.
    if (layer < 0 || layer >= kLayerCount || layer == state.selectedLayer) return;
    if (state.hasSelection()) {
        PushUndoStep(state.undo, TakeUndoStep(state, state.selection.x, state.selection.y));
        state.level().Square(state.selection.x, state.selection.y).redraw = -1;
    }
    state.selectedLayer = layer;
    state.refresh.selectedLayer = true;
    ClearLastLaid(state);
}
