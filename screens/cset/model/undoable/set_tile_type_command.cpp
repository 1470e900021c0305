/*
 * Changes the type of a tile in place, without removing it. Empty layers are refused, as are types
 * the tile does not have, the type it already holds, and spacewarp sets that are already used up.
 * CycleTileTypeCommand feeds it the next type.
 */
#include "level/model/level_editing.h"
#include "screens/cset/model/editor_state.h"
#include "screens/cset/model/square_edit.h"
#include "screens/cset/model/undoable/square_commands.h"

namespace {

bool ValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

} // namespace

int SetTileTypeCommand(EditorState& state, int x, int y, int layer, TileType type)
{
    Level& level = state.level();
    if (!level.Contains(x, y) || !ValidLayer(layer)) return kNoLayer;
    TileLayer& target = level.Square(x, y).layers[static_cast<std::size_t>(layer)];
    // Types run from 0 to TypeCount - 1, so a tile with 4 types accepts 0 to 3.
    if (target.tile == kEmptyTile || target.type == type || type >= TypeCount(target.tile)) return kNoLayer;
    // Another set of spacewarps is a placement of its own: at most two.
    if (IsSpacewarp(target.tile) && !PlacementRulesAllow(level, x, y, target.tile, type, layer)) return kNoLayer;
    const UndoStep before = TakeUndoStep(state, x, y);
    target.type = type;
    // The type is written straight into the layer, so the square is marked for redraw here.
    level.Square(x, y).redraw = -1;
    RecordSquareEdit(state, before);
    // With no last laid pipe, this layer becomes it. If the last laid pipe is this layer, only its
    // type is updated. A last laid pipe elsewhere is left alone.
    if (!state.lastLaid.isSet()) SetLastLaid(state, x, y, layer);
    else if (state.lastLaid.x == x && state.lastLaid.y == y && state.lastLaid.layer == layer) state.lastLaid.type = type;
    return layer;
}

int CycleTileTypeCommand(EditorState& state, int x, int y, int layer)
{
    const Level& level = state.level();
    if (!level.Contains(x, y) || !ValidLayer(layer)) return kNoLayer;
    const TileLayer& target = level.Square(x, y).layers[static_cast<std::size_t>(layer)];
    // When NextType gives the current type back, SetTileTypeCommand refuses it as unchanged.
    return SetTileTypeCommand(state, x, y, layer, NextType(target.tile, target.type));
}
