/*
 * Turns a square's obstacle. On success, the square's topmost layer becomes the last laid pipe. If
 * that topmost layer is out of range, SetLastLaid clears the last laid pipe instead.
 */
#include "level/model/level_editing.h"
#include "screens/cset/model/editor_state.h"
#include "screens/cset/model/square_edit.h"
#include "screens/cset/model/undoable/square_commands.h"

int TurnObstacleCommand(EditorState& state, int x, int y)
{
    if (!state.level().Contains(x, y)) return kNoLayer;
    const UndoStep before = TakeUndoStep(state, x, y);
    if (!TurnObstacle(state.level(), x, y)) return kNoLayer;
    RecordSquareEdit(state, before);
    const int top = TopmostLayer(state.level().Square(x, y));
    SetLastLaid(state, x, y, top);
    return top;
}
