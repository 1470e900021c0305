// The pictures the construction set draws into its controls: the faces of
// the six object groups and of the layer-select area, the items of the
// menus, the change marker; and bringing the panel's controls in line with
// the editor's state after a command.
#pragma once

#include "level/tiles/obstacle_code.h"
#include "level/tiles/tile_index.h"

struct BITMAP;
struct CsetScreen;
struct Level;

// An object as a face of size x size: a tile in the type (type 0 where it
// has not that type) on a board piece, an obstacle centred on the face.
void DrawObjectFace(BITMAP* face, ObjectIndex object, TileType type);
// The face of the obstacle-and-corners button: the square with its corners
// shaded where they can be toggled, and its obstacle.
void DrawObstacleCornersFace(BITMAP* face, Level& level, int x, int y);

// Brings the panel in line with editor.refresh and clears it.
void ApplyRefresh(CsetScreen& screen);
// Every face, radio group and toggle again (entering the screen).
void RefreshWholePanel(CsetScreen& screen);
