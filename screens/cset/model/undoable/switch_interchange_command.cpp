/*
 * Switches an interchange in a square. A refusal leaves no step. On success, the switched layer
 * becomes the last laid pipe.
 */
#include "level/model/level_editing.h"
#include "screens/cset/model/editor_state.h"
#include "screens/cset/model/square_edit.h"
#include "screens/cset/model/undoable/square_commands.h"

int SwitchInterchangeCommand(EditorState& state, int x, int y, int layer)
{
    if (!state.level().Contains(x, y)) return kNoLayer;
    const UndoStep before = TakeUndoStep(state, x, y);
    const int switched = SwitchInterchange(state.level(), x, y, layer);
    if (switched == kNoLayer) return kNoLayer;
    RecordSquareEdit(state, before);
    SetLastLaid(state, x, y, switched);
    return switched;
}
