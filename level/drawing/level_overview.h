// The construction set's overview map: one pixel per square in a frame that
// tells whether the level is complete.
#pragma once

#include "level/model/level.h"

struct BITMAP;

// The square's overview colour, recoloured by its topmost layer's colour
// scheme; emptyColour for an empty square.
int OverviewSquareColour(const LevelSquare& square, int emptyColour);
int OverviewFrameColour(bool complete);

// The first square the map shows: the level's start view in squares,
// rounded, kept so that a map of `cells` squares stays inside the level.
int OverviewFirstSquare(std::int32_t startViewPixels, std::uint32_t levelSide, int cells);

// A w x h map at (x, y): a one-pixel frame and a pixel per square inside it,
// from the start view on. Pixels past the level take emptyColour.
void DrawOverviewMap(BITMAP* target, const Level& level, int x, int y, int w, int h, int emptyColour);
