// The game's background: the board piece of a square with the shadows that
// the pipes of the squares up and to the left cast onto it. Shadows are
// composed square by square in the scratch bitmap, so no level-sized
// temporary is needed.
#pragma once

struct BITMAP;
struct Level;
struct LevelDrawingArt;

// The block of squares whose pictures, moved by the shadow offset (dx, dy),
// overlap square (x, y).
struct ShadowSources {
    int column0, column1, row0, row1;
    bool operator==(const ShadowSources&) const = default;
};
ShadowSources ShadowSourcesOf(int x, int y, int dx, int dy);

// The board piece of square (x, y) at (px, py), with the shadows on it when
// levelbackgroundshadowdraw is on: solid in solidshadowcolour, or darkening
// the boards through the translucent rows of the colour-remap map.
void DrawBackgroundWithShadows(BITMAP* target, const LevelDrawingArt& art, const Level& level, int x, int y, int px,
                               int py);
