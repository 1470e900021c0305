/*
 * Keeps the palette's choice in EditorState: the current group, each group's object in
 * paletteObject, the tile type, and the eraser and random-tile toggles, flagging the parts of the
 * panel to redraw. Whenever the object can change, the tile type is checked against the object's
 * type count and falls back to 0. Turning and mirroring go through Transformed, and the result is
 * kept only if the group has an item for it.
 */
#include "screens/cset/model/current_object.h"

#include "screens/cset/model/editor_state.h"
#include "screens/cset/model/object_groups.h"

namespace {

void FacesChanged(EditorState& state) { state.refresh.paletteFaces = true; }

// The tile type falls back to 0 where the current object lacks it.
void KeepTypeUsable(EditorState& state)
{
    if (state.currentTileType < ObjectTypeCount(state.currentObject())) return;
    state.currentTileType = 0;
    state.refresh.tileType = true;
    FacesChanged(state);
}

ObjectIndex Transformed(ObjectIndex object, int group, TileMapping mapping)
{
    // An item of the obstacles group stays as it is. In the other groups an obstacle without a
    // direction stays too, and a directed one keeps its kind with the mapped direction.
    if (IsTileGroup(group)) return Tiles().Counterpart(object, mapping);
    if (group == kObstaclesGroup) return object;
    const ObstacleCode code = ObstacleOfObject(object);
    const Direction d = ObstacleDirection(code);
    if (!IsDirection(d)) return object;
    return ObjectOfObstacle(WithDirection(code, MapDirection(DirectionMapOf(mapping), d)));
}

bool IsMirror(TileMapping mapping)
{
    return mapping == TileMapping::MirrorLeftRight || mapping == TileMapping::MirrorTopBottom;
}

} // namespace

void ChooseObjectGroup(EditorState& state, int group)
{
    if (group < 0 || group >= kObjectGroupCount) return;
    // The palette is redrawn only when the group actually changes, but the type check and the
    // toggles run every time.
    if (state.currentPalette != group) state.refresh.palette = true;
    state.currentPalette = group;
    KeepTypeUsable(state);
    SetEraser(state, false);
    SetRandomTile(state, false);
}

void ChooseGroupItem(EditorState& state, int group, int item)
{
    const ObjectIndex object = ObjectOfItem(group, item);
    // An item without an object is ignored.
    if (object < 0) return;
    state.paletteObject[static_cast<std::size_t>(group)] = object;
    if (state.currentTileType >= ObjectTypeCount(object)) {
        state.currentTileType = 0;
        state.refresh.tileType = true;
    }
    FacesChanged(state);
}

void ChooseTileType(EditorState& state, TileType type)
{
    if (type == state.currentTileType) return;
    state.currentTileType = type;
    state.refresh.tileType = true;
    FacesChanged(state);
}

void CycleCurrentTileType(EditorState& state)
{
    const ObjectIndex object = state.currentObject();
    // An object that is not a placeable tile resets the type to 0; otherwise NextType steps on
    // from UsableType's reading of the current type.
    ChooseTileType(state, IsPlaceableTile(object) ? NextType(object, UsableType(object, state.currentTileType)) : 0);
}

void SetEraser(EditorState& state, bool on)
{
    if (state.eraserOn == on) return;
    state.eraserOn = on;
    // Switching one off leaves the other as it is.
    if (on) state.randomTileOn = false;
    state.refresh.toggles = true;
}

void SetRandomTile(EditorState& state, bool on)
{
    if (state.randomTileOn == on) return;
    state.randomTileOn = on;
    if (on) state.eraserOn = false;
    state.refresh.toggles = true;
}

bool TransformCurrentObject(EditorState& state, TileMapping mapping)
{
    const int group = state.currentPalette;
    const ObjectIndex object = state.currentObject();
    const ObjectIndex result = Transformed(object, group, mapping);
    // A result the group has no item for leaves the object, the type and the panel unchanged, and
    // reports no change.
    if (ItemOfObject(group, result) < 0) return false;
    bool changed = result != object;
    state.paletteObject[static_cast<std::size_t>(group)] = result;
    // A mirrored splitter or separator may be the same tile with another type.
    if (IsTileGroup(group) && IsMirror(mapping)) {
        TileType type = state.currentTileType;
        FlipType(result, &type);
        // The flipped type is kept only if the result has that many types.
        if (type != state.currentTileType && type < ObjectTypeCount(result)) {
            state.currentTileType = type;
            state.refresh.tileType = true;
            changed = true;
        }
    }
    if (changed) FacesChanged(state);
    return changed;
}

bool TurnCurrentObjectByWheel(EditorState& state, int wheelDelta, bool quarter, bool inverted)
{
    if (wheelDelta == 0) return false;
    // A delta of -120 with inverted false and quarter true gives QuarterRight; with inverted true
    // it would give QuarterLeft.
    bool clockwise = wheelDelta < 0;
    if (inverted) clockwise = !clockwise;
    const TileMapping mapping = clockwise ? (quarter ? TileMapping::QuarterRight : TileMapping::TurnClockwise)
                                          : (quarter ? TileMapping::QuarterLeft : TileMapping::TurnAnticlockwise);
    return TransformCurrentObject(state, mapping);
}

void FlipChosenObject(EditorState& state)
{
    const int group = state.currentPalette;
    ObjectIndex& object = state.paletteObject[static_cast<std::size_t>(group)];
    // Only interchanges, species and arrows flip; any other group returns without flagging the
    // faces.
    if (group == kInterchangesGroup) {
        TileIndex switched = object;
        if (SwitchInterchangeTile(&switched) && ItemOfObject(group, switched) >= 0) object = switched;
    } else if (group == kSpeciesGroup || group == kArrowsGroup) {
        const ObstacleCode code = ObstacleOfObject(object);
        const Direction d = ObstacleDirection(code);
        if (IsDirection(d)) object = ObjectOfObstacle(WithDirection(code, Opposite(d)));
    } else {
        return;
    }
    FacesChanged(state);
}
