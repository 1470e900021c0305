/*
 * Removes a layer of a square. A refusal leaves the undo buffer untouched. On success the last
 * laid pipe is cleared, whatever square it was on.
 */
#include "level/model/level_editing.h"
#include "screens/cset/model/editor_state.h"
#include "screens/cset/model/square_edit.h"
#include "screens/cset/model/undoable/square_commands.h"

int RemoveLayerCommand(EditorState& state, int x, int y, int layer)
{
    if (!state.level().Contains(x, y)) return kNoLayer;
    const UndoStep before = TakeUndoStep(state, x, y);
    const int removed = RemoveLayer(state.level(), x, y, layer);
    if (removed == kNoLayer) return kNoLayer;
    RecordSquareEdit(state, before);
    ClearLastLaid(state);
    return removed;
}
