// Small pictures the construction set draws over squares: the corner display
// of the obstacle-and-corners button, exit marks and the debug path plot.
#pragma once

#include "level/tiles/directions.h"
#include "level/model/level_square.h"

struct BITMAP;
struct LevelDrawingArt;

constexpr ColourScheme kCornerUnderRow = 50;
constexpr ColourScheme kCornerOverRow = 51;

// Corner flags f of a square whose crossings are c: the set corners that
// cannot be toggled as they are, toggleable corners that are set light (row
// 51) and those that are not set dark (row 50).
void DrawCornerDisplay(BITMAP* target, const LevelDrawingArt& art, CornerFlags flags, CornerFlags crossings, int px,
                       int py);

// Where the mark for an opening in direction d sits in a 32 by 32 cell.
struct MarkPoint {
    int x, y;
    bool operator==(const MarkPoint&) const = default;
};
MarkPoint ExitMarkPoint(Direction d);

// A small dot at every opening of exits, in colour.
void DrawExitMarks(BITMAP* target, ExitMask exits, int px, int py, int colour);
// A circle at every opening; the radius follows phase 0..6 up to 3 and back.
int PulseRadius(int phase);
void DrawPulsingExitMarks(BITMAP* target, ExitMask exits, int px, int py, int phase, int colour);

// Every path of the tile from the catalogue in use, one colour per entry
// direction.
void DrawTilePaths(BITMAP* target, TileIndex tile, int px, int py);
