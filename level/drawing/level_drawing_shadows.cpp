/*
 * Draws a square's board piece, then the shadow that offset pipes cast on it, using the
 * shadowoffset setting. ShadowSourcesOf finds which squares' pictures can reach the square.
 * ComposeShadow paints their layers and corners into the scratch bitmap through a shadow row.
 * DrawBackgroundWithShadows lays the scratch over the piece, either solid through a masked copy or
 * translucent. Shadows are drawn only with a scratch bitmap, a colour map and the shadow setting
 * on.
 */
#include "level/drawing/level_drawing_shadows.h"

#include <allegro.h>

#include "platform/display/level_view.h"
#include "ground/settings/settings.h"
#include "level/model/level.h"
#include "level/drawing/level_drawing_art.h"
#include "level/drawing/level_drawing_boards.h"

namespace {

constexpr ColourScheme kSolidShadowRow = 251;
constexpr ColourScheme kTranslucentShadowRow = 252;

// Both round towards minus infinity or plus infinity as named: FloorDiv(-1, 32) is -1,
// FloorDiv(31, 32) is 0, and CeilDiv(1, 32) is 1.
int FloorDiv(int value, int divisor) { return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor); }
int CeilDiv(int value, int divisor) { return -FloorDiv(-value, divisor); }

void Cast(BITMAP* scratch, BITMAP* picture, int ox, int oy, ColourScheme row)
{
    if (picture) draw_lit_sprite(scratch, picture, ox, oy, row);
}

// The pipe feeding a tap from beyond the level's edge casts a shadow too.
BITMAP* FeedPipeAt(const LevelDrawingArt& art, const Level& level, int cx, int cy)
{
    const int width = static_cast<int>(level.width);
    const int height = static_cast<int>(level.height);
    // A square left of column 0, beside a chickens' tap in column 0, takes the chickens' feed
    // picture. A square above row 0, over a ducks' eggs tap in row 0, takes the ducks' eggs feed
    // picture.
    if (cx < 0 && cy >= 0 && cy < height && level.Square(0, cy).layers[0].tile == kChickensTap)
        return art.tiles[kChickensTapFeedTile];
    if (cy < 0 && cx >= 0 && cx < width && level.Square(cx, 0).layers[0].tile == kDucksEggsTap)
        return art.tiles[kDucksEggsTapFeedTile];
    return nullptr;
}

void ComposeShadow(BITMAP* scratch, const LevelDrawingArt& art, const Level& level, int x, int y, ColourScheme row)
{
    const int dx = settings::shadowoffset.x;
    const int dy = settings::shadowoffset.y;
    const ShadowSources sources = ShadowSourcesOf(x, y, dx, dy);
    for (int cy = sources.row0; cy <= sources.row1; ++cy) {
        for (int cx = sources.column0; cx <= sources.column1; ++cx) {
            // The source picture's place in the scratch is its square's distance from (x, y) in
            // pixels, plus the shadow offset.
            const int ox = (cx - x) * kSquareSize + dx;
            const int oy = (cy - y) * kSquareSize + dy;
            const LevelSquare* square = level.SquareAt(cx, cy);
            if (!square) {
                Cast(scratch, FeedPipeAt(art, level, cx, cy), ox, oy, row);
                continue;
            }
            // Only layers whose tile is above kEmptyTile and inside the picture table cast a
            // shadow.
            for (const TileLayer& layer : square->layers)
                if (layer.tile > kEmptyTile && layer.tile < kTileCount)
                    Cast(scratch, art.tiles[static_cast<std::size_t>(layer.tile)], ox, oy, row);
            const CornerFlags corners = square->corners & kCornerBits;
            if (corners != 0) Cast(scratch, art.corners[corners], ox, oy, row);
        }
    }
}

} // namespace

ShadowSources ShadowSourcesOf(int x, int y, int dx, int dy)
{
    // Examples: with dx = dy = 4, the sources are columns x-1 to x and rows y-1 to y. With dx = 0,
    // only column x. With dx = 40, columns x-2 to x-1.
    return {x - CeilDiv(dx, kSquareSize), x + FloorDiv(kSquareSize - 1 - dx, kSquareSize),
            y - CeilDiv(dy, kSquareSize), y + FloorDiv(kSquareSize - 1 - dy, kSquareSize)};
}

void DrawBackgroundWithShadows(BITMAP* target, const LevelDrawingArt& art, const Level& level, int x, int y, int px,
                               int py)
{
    // The board piece is drawn even when shadows are off or cannot be drawn.
    DrawBackgroundPiece(target, art, x, y, px, py);
    if (!settings::levelbackgroundshadowdraw || !art.scratch || !color_map) return;
    const bool solid = settings::levelbackgroundshadowsolid != 0;
    // The scratch starts fully transparent, so only pixels that were cast reach the target.
    clear_to_color(art.scratch, bitmap_mask_color(art.scratch));
    ComposeShadow(art.scratch, art, level, x, y, solid ? kSolidShadowRow : kTranslucentShadowRow);
    // A solid shadow keeps the row's colours as they are. A translucent one goes through
    // draw_trans_sprite and blends with what is already under it.
    if (solid) masked_blit(art.scratch, target, 0, 0, px, py, kSquareSize, kSquareSize);
    else draw_trans_sprite(target, art.scratch, px, py);
}
