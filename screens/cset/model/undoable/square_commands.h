// The commands that change one square of the current level. Each records an
// undo step of the square before it changes anything and, when it changed
// the square, raises the change level to "changed" and updates the Test
// button's completeness. Each returns the layer it affected, or kNoLayer
// (127) when nothing changed; a refusal is silent.
#pragma once

#include "level/model/level_square.h"
#include "level/tiles/obstacle_code.h"

struct EditorState;

// The main drawing operation: with the eraser on, removes layer `layer`
// (kNoLayer: the obstacle if there is one, else the first non-empty layer;
// -1 when the obstacle went); with the random tile on, a random tile of a
// random type; else the current object with the current tile type (kNoLayer:
// into the first empty layer).
int PlaceObjectCommand(EditorState& state, int x, int y, int layer);
// Removes a layer (kNoLayer as for the eraser) and clears the last laid pipe.
int RemoveLayerCommand(EditorState& state, int x, int y, int layer);
// -1 when the obstacle went; the last laid pipe stays.
int RemoveObstacleCommand(EditorState& state, int x, int y);
// Refused when the type is the layer's already or not one of its tile's
// types, and for a spacewarp whose new set already has two.
int SetTileTypeCommand(EditorState& state, int x, int y, int layer, TileType type);
int CycleTileTypeCommand(EditorState& state, int x, int y, int layer);
int PlaceIntoLayerCommand(EditorState& state, int x, int y, int layer, ObjectIndex object, TileType type);
// Empties the layer and places object there, as one step; refused (nothing
// changed) when the object could not go there.
int ReplaceLayerCommand(EditorState& state, int x, int y, int layer, ObjectIndex object, TileType type);
int SetObstacleCommand(EditorState& state, int x, int y, ObstacleCode code);
int SwitchInterchangeCommand(EditorState& state, int x, int y, int layer);
int TurnObstacleCommand(EditorState& state, int x, int y);
// Always done; the last laid pipe keeps following its layer.
int ExchangeLayersCommand(EditorState& state, int x, int y, int a, int b);
int MoveLayerCommand(EditorState& state, int x, int y, int from, int to);
// Returns the corners toggled, 0 when none (nothing recorded).
CornerFlags ToggleCornersCommand(EditorState& state, int x, int y, CornerFlags mask);
// Choosing another layer with F1..F4: a step of the selected square holding
// the previous choice, so that undo gives it back.
void ChooseLayerByKeyCommand(EditorState& state, int layer);
