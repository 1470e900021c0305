// Choosing what the left button paints: the object group, each group's
// object, the tile type, the eraser and the random tile, and turning or
// flipping the current object.
#pragma once

#include "level/tiles/tile_catalogue.h"

struct EditorState;

// The object-group button: the group becomes current (the tile type falls
// back to 0 where its object lacks it); eraser and random tile go off.
void ChooseObjectGroup(EditorState& state, int group);
// A menu item: the group's object becomes the item's.
void ChooseGroupItem(EditorState& state, int group, int item);
void ChooseTileType(EditorState& state, TileType type);
// The tile-types button's left click: the current object's next type.
void CycleCurrentTileType(EditorState& state);

// The two exclude each other.
void SetEraser(EditorState& state, bool on);
void SetRandomTile(EditorState& state, bool on);

// Tiles become their counterpart, ducks and arrows point elsewhere; the
// ordinary obstacles stay. An object without a counterpart in its group
// stays as it is. A mirrored tile's type follows (separators, splitter).
// Returns whether the object changed.
bool TransformCurrentObject(EditorState& state, TileMapping mapping);
// The pointer wheel: clockwise for a negative delta, a quarter turn with
// shift held; `inverted` swaps the senses.
bool TurnCurrentObjectByWheel(EditorState& state, int wheelDelta, bool quarter, bool inverted);
// The middle button: the chosen interchange switches, the chosen duck or
// arrow turns round (only while its group is current).
void FlipChosenObject(EditorState& state);
