/*
 * Draws the parts of a square. DrawTilePicture is the shared step: it either recolours through a
 * colour-map row or copies as is, transparent or opaque. DrawLayer picks a tile picture and its
 * scheme and passes them to DrawTilePicture. DrawCornerOverlay and DrawObstacle draw their
 * pictures directly as sprites.
 */
#include "level/drawing/level_drawing_layers.h"

#include <allegro.h>

#include "platform/display/level_view.h"
#include "level/drawing/level_drawing_art.h"

namespace {

// draw_lit_sprite looks every pixel up in color_map; without one there is
// nothing to recolour with.
bool CanRecolour(ColourScheme scheme) { return scheme != 0 && color_map; }

} // namespace

void DrawTilePicture(BITMAP* target, const LevelDrawingArt& art, BITMAP* picture, ColourScheme scheme, int px, int py,
                     bool opaque)
{
    if (!picture) return;
    if (!opaque) {
        // For a transparent draw, the picture is a recoloured sprite where possible, otherwise a
        // masked copy in its own colours.
        if (CanRecolour(scheme)) draw_lit_sprite(target, picture, px, py, scheme);
        else masked_blit(picture, target, 0, 0, px, py, picture->w, picture->h);
        return;
    }
    // When the picture is opaque but cannot be recoloured, or there is no scratch, a plain blit
    // copies the mask pixels as well.
    if (!CanRecolour(scheme) || !art.scratch) {
        blit(picture, target, 0, 0, px, py, picture->w, picture->h);
        return;
    }
    // An opaque recoloured copy: the transparent pixels go through the row too.
    clear_to_color(art.scratch, color_map->data[scheme][bitmap_mask_color(picture)]);
    draw_lit_sprite(art.scratch, picture, 0, 0, scheme);
    // This always copies a full kSquareSize cell, whatever the picture's own size.
    blit(art.scratch, target, 0, 0, px, py, kSquareSize, kSquareSize);
}

void DrawLayer(BITMAP* target, const LevelDrawingArt& art, const TileLayer& layer, int px, int py, bool opaque)
{
    // An empty layer is skipped only when not opaque; when opaque, it goes on to the range check
    // below.
    if (layer.tile == kEmptyTile && !opaque) return;
    // Tiles outside 0 to kTileCount-1 are skipped, which keeps the index into art.tiles in range.
    if (layer.tile < 0 || layer.tile >= kTileCount) return;
    const ColourScheme scheme = layer.type == 0 ? 0 : ColourSchemeOf(layer.tile, layer.type);
    DrawTilePicture(target, art, art.tiles[static_cast<std::size_t>(layer.tile)], scheme, px, py, opaque);
}

void DrawCornerOverlay(BITMAP* target, const LevelDrawingArt& art, CornerFlags corners, int px, int py)
{
    const CornerFlags m = corners & kCornerBits;
    if (m == 0 || !art.corners[m]) return;
    draw_sprite(target, art.corners[m], px, py);
}

int ObstacleInset(ObstacleCode code)
{
    // In a 32-pixel square, each inset centres a picture 32 - 2 × inset wide: 16 for arrows, 8 for
    // splitter arrows and egg colours, and 12 otherwise.
    if (IsArrow(code)) return 8;
    if (IsSplitterArrow(code) || IsEggColour(code)) return 12;
    return 10;
}

void DrawObstacle(BITMAP* target, const LevelDrawingArt& art, ObstacleCode code, int px, int py)
{
    // Codes that fail IsObstacle, and obstacles without a picture, draw nothing.
    if (!IsObstacle(code) || !art.obstacles[code]) return;
    const int inset = ObstacleInset(code);
    draw_sprite(target, art.obstacles[code], px + inset, py + inset);
}
