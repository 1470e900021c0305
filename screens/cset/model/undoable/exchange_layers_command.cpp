/*
 * Swaps two layers of a square as one undoable step, and the last laid pipe follows its layer. No
 * check is made that a and b differ, so equal layers still record a step.
 */
#include "level/model/level_editing.h"
#include "screens/cset/model/editor_state.h"
#include "screens/cset/model/square_edit.h"
#include "screens/cset/model/undoable/square_commands.h"

int ExchangeLayersCommand(EditorState& state, int x, int y, int a, int b)
{
    if (!state.level().Contains(x, y) || a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return kNoLayer;
    const UndoStep before = TakeUndoStep(state, x, y);
    ExchangeLayers(state.level(), x, y, a, b);
    RecordSquareEdit(state, before);
    LastLaidPipe& laid = state.lastLaid;
    if (laid.isSet() && laid.x == x && laid.y == y) {
        // Example with a = 0 and b = 2: a last laid pipe at layer 2 moves to layer 0.
        if (laid.layer == a) laid.layer = b;
        else if (laid.layer == b) laid.layer = a;
    }
    return b;
}
