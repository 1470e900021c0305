/*
 * Draws construction-set markings. The corner display splits a square's corner flags against its
 * crossings into three overlay pictures. Exit marks put dots or pulsing circles at fixed points,
 * one per direction. The path plot steps through each catalogue path point by point, coloured by
 * the colour settings, which are read on every call.
 */
#include "level/drawing/level_drawing_cset.h"

#include <allegro.h>

#include "platform/display/level_view.h"
#include "ground/settings/settings.h"
#include "level/drawing/level_drawing_art.h"
#include "level/tiles/tile_catalogue.h"

namespace {

constexpr int kDotRadius = 1;

void CopyCornerPicture(BITMAP* target, const LevelDrawingArt& art, CornerFlags m, int px, int py)
{
    BITMAP* picture = art.corners[m];
    if (picture) blit(picture, target, 0, 0, px, py, picture->w, picture->h);
    else rectfill(target, px, py, px + kSquareSize - 1, py + kSquareSize - 1, bitmap_mask_color(target));
}

void DrawCornerInRow(BITMAP* target, const LevelDrawingArt& art, CornerFlags m, ColourScheme row, int px, int py)
{
    if (m == 0 || !art.corners[m]) return;
    // Without a colour map, the corners are drawn in their own colours and are not moved to the
    // row.
    if (color_map) draw_lit_sprite(target, art.corners[m], px, py, row);
    else draw_sprite(target, art.corners[m], px, py);
}

int PathColour(Direction entry)
{
    // One colour per entry direction; the array has kDirectionCount entries, matching the loop in
    // DrawTilePaths.
    const int colours[kDirectionCount] = {settings::red,  settings::orange, settings::yellow, settings::green,
                                          settings::cyan, settings::blue,   settings::purple, settings::magenta};
    return colours[entry];
}

} // namespace

void DrawCornerDisplay(BITMAP* target, const LevelDrawingArt& art, CornerFlags flags, CornerFlags crossings, int px,
                       int py)
{
    const CornerFlags f = flags & kCornerBits;
    const CornerFlags c = crossings & kCornerBits;
    // The corners split three ways: f & ~c are set corners without a crossing and are copied as
    // they are; f & c are set and crossing (row 51); ~f & c are crossing but unset (row 50). For
    // example, f = 0b0011 and c = 0b0110 give 0b0001, 0b0010 and 0b0100.
    CopyCornerPicture(target, art, f & ~c, px, py);
    DrawCornerInRow(target, art, f & c, kCornerOverRow, px, py);
    DrawCornerInRow(target, art, ~f & c & kCornerBits, kCornerUnderRow, px, py);
}

MarkPoint ExitMarkPoint(Direction d)
{
    static constexpr MarkPoint kPoints[kDirectionCount] = {{4, 4},  {28, 4},  {4, 28}, {28, 28},
                                                           {4, 16}, {28, 16}, {16, 4}, {16, 28}};
    // Any value that is not a direction gets the cell centre, (16, 16).
    return IsDirection(d) ? kPoints[d] : MarkPoint{16, 16};
}

void DrawExitMarks(BITMAP* target, ExitMask exits, int px, int py, int colour)
{
    for (Direction d = 0; d < kDirectionCount; ++d) {
        if (!(exits & DirectionBit(d))) continue;
        const MarkPoint p = ExitMarkPoint(d);
        circlefill(target, px + p.x, py + p.y, kDotRadius, colour);
    }
}

// Phases 0 to 6 give radii 0, 1, 2, 3, 2, 1, 0.
int PulseRadius(int phase) { return phase > 3 ? 6 - phase : phase; }

void DrawPulsingExitMarks(BITMAP* target, ExitMask exits, int px, int py, int phase, int colour)
{
    const int radius = PulseRadius(phase);
    for (Direction d = 0; d < kDirectionCount; ++d) {
        if (!(exits & DirectionBit(d))) continue;
        const MarkPoint p = ExitMarkPoint(d);
        circle(target, px + p.x, py + p.y, radius, colour);
    }
}

void DrawTilePaths(BITMAP* target, TileIndex tile, int px, int py)
{
    for (Direction entry = 0; entry < kDirectionCount; ++entry) {
        const PipePath path = Tiles().PathOf(tile, entry);
        if (!path) continue;
        // The first point is a position in the square, the others steps from it.
        PathPoint at = path[0];
        // Points are 16.16 fixed point, and the shift keeps the whole pixel: 0x00108000 gives 16.
        putpixel(target, px + (at.x >> 16), py + (at.y >> 16), PathColour(entry));
        // Reading stops at the end marker or after kPathSlotLength entries. Centre markers are
        // skipped and do not move the point.
        for (int i = 1; i < kPathSlotLength && path[i] != PathEndMarker; ++i) {
            if (path[i] == PathCentreMarker) continue;
            at = {at.x + path[i].x, at.y + path[i].y};
            putpixel(target, px + (at.x >> 16), py + (at.y >> 16), PathColour(entry));
        }
    }
}
