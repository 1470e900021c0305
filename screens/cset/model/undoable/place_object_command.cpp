#include "level/model/level_editing.h"
#include "screens/cset/model/editor_state.h"
#include "screens/cset/model/square_edit.h"
#include "screens/cset/model/undoable/square_commands.h"

namespace {

// From a random tile on, the first that can go here with a random type of
// its own; the reserved pipe and the empty tile are never drawn.
int PlaceRandomTile(EditorState& state, int x, int y, int layer)
{
    const int first = state.random(kPlaceableTileCount);
    for (int i = 0; i < kPlaceableTileCount; ++i) {
        const TileIndex tile = (first + i) % kPlaceableTileCount;
        if (tile == kEmptyTile || tile == kReservedPipe) continue;
        const TileType type = static_cast<TileType>(state.random(static_cast<int>(TypeCount(tile))));
        const int placed = PlaceObject(state.level(), x, y, tile, type, layer);
        if (placed != kNoLayer) return placed;
    }
    return kNoLayer;
}

} // namespace

int PlaceObjectCommand(EditorState& state, int x, int y, int layer)
{
    if (!state.level().Contains(x, y)) return kNoLayer;
    if (state.eraserOn) return RemoveLayerCommand(state, x, y, layer);
    const UndoStep before = TakeUndoStep(state, x, y);
    const int placed = state.randomTileOn
                           ? PlaceRandomTile(state, x, y, layer)
                           : PlaceObject(state.level(), x, y, state.currentObject(), state.currentTileType, layer);
    if (placed == kNoLayer) return kNoLayer;
    RecordSquareEdit(state, before);
    SetLastLaid(state, x, y, placed);
    return placed;
}
