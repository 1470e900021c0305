// The picture of one square: background, layers, corner overlay and obstacle.
// The construction set and the level image show squares on plain boards; the
// game puts the shadows of the pipes up and to the left on the boards.
#pragma once

struct BITMAP;
struct Level;
struct LevelDrawingArt;

// Draws square (x, y) of level at (px, py) of target and clears its redraw
// mark. With levelbackgrounddraw off, layer 0 is drawn opaquely instead of a
// board piece.
void DrawSquareStatic(BITMAP* target, const LevelDrawingArt& art, Level& level, int x, int y, int px, int py);

// The same with the game's background: the board piece with its shadows.
void DrawSquareWithShadows(BITMAP* target, const LevelDrawingArt& art, Level& level, int x, int y, int px, int py);
