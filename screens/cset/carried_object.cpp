/*
 * Places and draws the picture of the object carried under the pointer. PlaceCarried works out its
 * top-left corner. ComposeCarried fills a picture with the eraser, the random tile, a tile layer
 * or an obstacle's art. DrawCarried puts that picture on the target, either through a translucency
 * map or as a checkerboard of its pixels.
 */
#include "screens/cset/carried_object.h"

#include <allegro.h>

#include "level/drawing/level_drawing_art.h"
#include "level/drawing/level_drawing_layers.h"
#include "level/model/level_square.h"

namespace {

int ObstacleShift(ObstacleCode code)
{
    // An obstacle's art is smaller than a square, so it is moved in by a kind-dependent amount.
    // For example, an arrow placed at a square's corner (x, y) is drawn at (x+8, y+8).
    if (IsSplitterArrow(code) || IsEggColour(code)) return 12;
    if (IsArrow(code)) return 8;
    return 10;
}

} // namespace

CarriedPosition PlaceCarried(const CarriedPlace& place, ObjectIndex object, bool eraserOrRandom)
{
    // By default the corner sits 16 pixels up and to the left of the pointer. A layer button takes
    // precedence over a level square when both are set.
    CarriedPosition at{place.pointerX - 16, place.pointerY - 16};
    if (place.overLayerButton) at = {place.buttonX + 4, place.buttonY + 4};
    else if (place.overLevel) at = {place.squareX, place.squareY};
    // Only obstacle objects are shifted, and only when neither the eraser nor the random tile is
    // carried.
    if (!eraserOrRandom && object >= kFirstObstacleObject && object <= kLastObject) {
        const int shift = ObstacleShift(ObstacleOfObject(object));
        at.x += shift;
        at.y += shift;
    }
    return at;
}

void ComposeCarried(BITMAP* picture, const LevelDrawingArt& art, ObjectIndex object, TileType type, BITMAP* eraser,
                    BITMAP* randomTile, bool eraserOn, bool randomTileOn)
{
    clear_to_color(picture, 0);
    // The eraser takes precedence when both are on. A null source leaves the picture all colour 0,
    // which is clear.
    if (eraserOn || randomTileOn) {
        BITMAP* source = eraserOn ? eraser : randomTile;
        if (source) blit(source, picture, 0, 0, 0, 0, picture->w, picture->h);
        return;
    }
    if (IsPlaceableTile(object)) {
        DrawLayer(picture, art, TileLayer{object, type, 0}, 0, 0, false);
        return;
    }
    const ObstacleCode code = ObstacleOfObject(object);
    // The art is copied at its own size into the corner. Any part of the picture it does not cover
    // stays clear.
    if (IsObstacle(code) && art.obstacles[code]) blit(art.obstacles[code], picture, 0, 0, 0, 0, art.obstacles[code]->w, art.obstacles[code]->h);
}

void DrawCarried(BITMAP* target, BITMAP* picture, int x, int y, COLOR_MAP* translucency)
{
    if (!target || !picture) return;
    if (translucency) {
        // Allegro's draw_trans_sprite reads the global color_map. The previous map is put back
        // afterwards so that other drawing is not affected.
        COLOR_MAP* previous = color_map;
        color_map = translucency;
        draw_trans_sprite(target, picture, x, y);
        color_map = previous;
        return;
    }
    // Each row starts at column py&1, so row 0 draws columns 0, 2, 4… and row 1 draws columns 1,
    // 3, 5…, which forms a checkerboard. Pixels of colour 0 are skipped, and pixels off the target
    // are clipped one by one.
    for (int py = 0; py < picture->h; ++py)
        for (int px = (py & 1); px < picture->w; px += 2) {
            const int c = getpixel(picture, px, py);
            if (c != 0 && x + px >= 0 && y + py >= 0 && x + px < target->w && y + py < target->h)
                putpixel(target, x + px, y + py, c);
        }
}
