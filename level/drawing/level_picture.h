// The level picture: the whole level drawn square by square into one bitmap,
// which the level view shows and the construction set saves as the level
// image. Only squares whose redraw mark is set need drawing again; each drawn
// square marks the dirty cell that shows it.
#pragma once

#include "ground/rect.h"
#include "ground/errors/result.h"

struct BITMAP;
struct Level;

// Makes a picture of the level's size (destroying the previous one) and hands
// it to the level view. ERR_GENERAL when it cannot be made.
ResultCode CreateLevelPicture(const Level& level);
void DestroyLevelPicture();

// Draws the static picture of every square in the inclusive block (clipped to
// the level) into the level picture.
void DrawLevelSquares(Level& level, int x0, int y0, int x1, int y1);
void DrawAllLevelSquares(Level& level);
// Draws only the squares whose redraw mark is set.
void DrawMarkedLevelSquares(Level& level);

// Marks the dirty cell showing square (x, y), if it is in view and dirty-cell
// updating is on.
void MarkSquareCell(int x, int y);
// Sets the redraw mark of every square that a rectangle of level pixels
// touches (a sprite passing over them).
void MarkSquaresUnder(Level& level, const Rect& area);
