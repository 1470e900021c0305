/*
 * Places a given object and type, not the current one, into a square. The step is pushed only when
 * PlaceObject succeeded, so a refusal leaves the undo buffer as it was.
 */
#include "level/model/level_editing.h"
#include "screens/cset/model/editor_state.h"
#include "screens/cset/model/square_edit.h"
#include "screens/cset/model/undoable/square_commands.h"

int PlaceIntoLayerCommand(EditorState& state, int x, int y, int layer, ObjectIndex object, TileType type)
{
    if (!state.level().Contains(x, y)) return kNoLayer;
    const UndoStep before = TakeUndoStep(state, x, y);
    const int placed = PlaceObject(state.level(), x, y, object, type, layer);
    if (placed == kNoLayer) return kNoLayer;
    RecordSquareEdit(state, before);
    SetLastLaid(state, x, y, placed);
    return placed;
}
