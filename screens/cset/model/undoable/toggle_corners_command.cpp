/*
 * Toggles corner bits of a square. Off-level squares give 0. The step is taken in advance but
 * pushed only when ToggleCorners reports some bit toggled.
 */
#include "level/model/level_corners.h"
#include "screens/cset/model/editor_state.h"
#include "screens/cset/model/square_edit.h"
#include "screens/cset/model/undoable/square_commands.h"

CornerFlags ToggleCornersCommand(EditorState& state, int x, int y, CornerFlags mask)
{
    if (!state.level().Contains(x, y)) return 0;
    const UndoStep before = TakeUndoStep(state, x, y);
    const CornerFlags toggled = ToggleCorners(state.level(), x, y, mask);
    if (toggled != 0) RecordSquareEdit(state, before);
    return toggled;
}
