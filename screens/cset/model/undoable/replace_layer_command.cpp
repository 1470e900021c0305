#include "level/model/level_editing.h"
#include "screens/cset/model/editor_state.h"
#include "screens/cset/model/square_edit.h"
#include "screens/cset/model/undoable/square_commands.h"

int ReplaceLayerCommand(EditorState& state, int x, int y, int layer, ObjectIndex object, TileType type)
{
    Level& level = state.level();
    if (!level.Contains(x, y) || layer < 0 || layer >= kLayerCount || !IsPlaceableTile(object)) return kNoLayer;
    // Judged before anything goes, so a refusal leaves the square whole.
    if (!LayerRulesAllow(level.Square(x, y), layer, object) ||
        !PlacementRulesAllow(level, x, y, object, type, layer))
        return kNoLayer;
    const UndoStep before = TakeUndoStep(state, x, y);
    // Its result is not checked; an already empty layer is simply placed into.
    RemoveLayer(level, x, y, layer);
    const int placed = PlaceObject(level, x, y, object, type, layer);
    if (placed == kNoLayer) {
        // Exchanging a copy of `before` puts the square and the marks back without pushing a step;
        // the copy is needed because the exchange overwrites its argument.
        UndoStep undo = before;
        ExchangeUndoStep(state, undo);
        return kNoLayer;
    }
    RecordSquareEdit(state, before);
    SetLastLaid(state, x, y, placed);
    return placed;
}
