// Changing squares of a level while keeping it consistent: placement and
// layer rules, corner flags and obstacles follow every change. Every change
// marks the square for redraw.
#pragma once

#include "level/model/level.h"
#include "level/tiles/tile_catalogue.h"

// The edge and tap/exit column rules alone: no opening off the level, taps and
// exits at their edge.
bool EdgeRulesAllow(const Level& level, int x, int y, TileIndex tile);
// Edge, tap/exit column and spacewarp-count rules for tile with type at (x, y).
// `replacingLayer` is left out of the spacewarp count (kNoLayer: none).
bool PlacementRulesAllow(const Level& level, int x, int y, TileIndex tile, TileType type,
                         int replacingLayer = kNoLayer);

// Places ObjectIndex object: a tile 1..158 into `layer` (kNoLayer: the first
// empty one), replacing what that layer held, with state 0; or an obstacle
// (159..195). Returns the layer used (for an obstacle the topmost layer), or
// kNoLayer when refused; a refusal changes nothing.
int PlaceObject(Level& level, int x, int y, ObjectIndex object, TileType type, int layer = kNoLayer);

// Returned by RemoveLayer when it took the obstacle away.
constexpr int kObstacleRemoved = -1;
// Empties `layer`; with kNoLayer removes the obstacle if there is one, else the
// first non-empty layer. Returns the layer emptied, kObstacleRemoved, or
// kNoLayer when there was nothing to remove.
int RemoveLayer(Level& level, int x, int y, int layer = kNoLayer);

// Exchanging and moving keep the tiles; the obstacle is judged again.
void ExchangeLayers(Level& level, int x, int y, int a, int b);
void MoveLayer(Level& level, int x, int y, int from, int to);

// True when the obstacle changed. Setting requires the square to allow it.
bool SetObstacle(Level& level, int x, int y, ObstacleCode code);
bool RemoveObstacle(Level& level, int x, int y);
// Turns an arrow or splitter-arrow to the opposite direction and a duck to
// where the pipe under it leads from its direction. True when it changed.
bool TurnObstacle(Level& level, int x, int y);

constexpr TileType kAnyType = 0xFFFFFFFF;
// Switches the interchange in `layer` (kNoLayer: the first interchange, of
// type `onlyType` unless kAnyType). Returns the layer or kNoLayer.
int SwitchInterchange(Level& level, int x, int y, int layer = kNoLayer, TileType onlyType = kAnyType);

// Replaces every layer by its counterpart, changes separator and splitter
// types on mirrors, turns arrow, splitter-arrow and duck obstacles and maps
// the corner bits. Returns false (square unchanged) when a tile has no
// counterpart.
bool TransformSquare(LevelSquare& square, TileMapping mapping);

// Empties the squares of the rectangle and clears the corner bits around it
// that pointed at the pipes it held.
void ClearRectangle(Level& level, int x, int y, int width, int height);
