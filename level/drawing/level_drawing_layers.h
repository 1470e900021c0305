// The pieces a square's picture is made of: tile layers in their colour
// schemes, the corner overlay and the obstacle. Recolouring goes through the
// library's color_map, which is the colour-remap map once graphics is up.
#pragma once

#include "level/model/level_square.h"

struct BITMAP;
struct LevelDrawingArt;

// Draws picture at (px, py) recoloured by scheme row; scheme 0 keeps the
// picture's own colours. Transparent pixels stay untouched unless opaque is
// set, in which case the whole 32 by 32 cell is replaced.
void DrawTilePicture(BITMAP* target, const LevelDrawingArt& art, BITMAP* picture, ColourScheme scheme, int px,
                     int py, bool opaque);

// A layer in the colour scheme of its tile and type: type 0 as drawn, any
// other type recoloured. An empty layer draws nothing unless opaque.
void DrawLayer(BITMAP* target, const LevelDrawingArt& art, const TileLayer& layer, int px, int py, bool opaque);

// The overlay for corner flags value m (nothing for 0).
void DrawCornerOverlay(BITMAP* target, const LevelDrawingArt& art, CornerFlags corners, int px, int py);

// How far an obstacle's picture sits from the square's top-left corner, both
// across and down, so that it is centred.
int ObstacleInset(ObstacleCode code);
// The obstacle's picture at its inset in the square at (px, py).
void DrawObstacle(BITMAP* target, const LevelDrawingArt& art, ObstacleCode code, int px, int py);
