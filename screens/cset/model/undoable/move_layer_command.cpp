/*
 * Moves one layer of a square to another position as one undoable step, with the layers in between
 * shifting by one. The last laid pipe on that square is renumbered to follow its layer.
 */
#include "level/model/level_editing.h"
#include "screens/cset/model/editor_state.h"
#include "screens/cset/model/square_edit.h"
#include "screens/cset/model/undoable/square_commands.h"

namespace {

// Where layer `layer` ends up when `from` moves to `to`.
int ShiftedLayer(int layer, int from, int to)
{
    // From 0 to 2: layer 0 becomes 2, 1 becomes 0, 2 becomes 1, and 3 stays.
    if (layer == from) return to;
    if (from < to && layer > from && layer <= to) return layer - 1;
    // From 3 to 1: layer 1 becomes 2, 2 becomes 3, and 3 itself goes to 1 by the first rule.
    if (to < from && layer >= to && layer < from) return layer + 1;
    return layer;
}

} // namespace

int MoveLayerCommand(EditorState& state, int x, int y, int from, int to)
{
    if (!state.level().Contains(x, y) || from < 0 || from >= kLayerCount || to < 0 || to >= kLayerCount)
        return kNoLayer;
    const UndoStep before = TakeUndoStep(state, x, y);
    MoveLayer(state.level(), x, y, from, to);
    RecordSquareEdit(state, before);
    LastLaidPipe& laid = state.lastLaid;
    if (laid.isSet() && laid.x == x && laid.y == y) laid.layer = ShiftedLayer(laid.layer, from, to);
    return to;
}
