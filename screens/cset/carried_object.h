// The picture of the current object that follows the pointer, drawn
// translucently: where it goes and how it is drawn.
#pragma once

#include "level/tiles/obstacle_code.h"
#include "level/tiles/tile_index.h"

struct BITMAP;
#include <allegro.h>
struct LevelDrawingArt;

struct CarriedPlace {
    int pointerX = 0, pointerY = 0;
    // The layer button under the pointer: its top-left corner, else none.
    bool overLayerButton = false;
    int buttonX = 0, buttonY = 0;
    // Over a level square: the square's top-left corner on the screen.
    bool overLevel = false;
    int squareX = 0, squareY = 0;
};

// The top-left corner of the carried picture. An obstacle's picture is
// moved in so that it sits centred where the square's would.
struct CarriedPosition {
    int x, y;
};
CarriedPosition PlaceCarried(const CarriedPlace& place, ObjectIndex object, bool eraserOrRandom);

// Composes the picture: the eraser or random-tile picture when one is on,
// else the tile in the type, or the obstacle's picture. Colour 0 is clear.
void ComposeCarried(BITMAP* picture, const LevelDrawingArt& art, ObjectIndex object, TileType type, BITMAP* eraser,
                    BITMAP* randomTile, bool eraserOn, bool randomTileOn);

// Draws picture at (x, y): through the translucency map when one is given,
// else every other pixel in a checkerboard.
void DrawCarried(BITMAP* target, BITMAP* picture, int x, int y, COLOR_MAP* translucency);
