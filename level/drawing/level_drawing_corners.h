// The corner overlay of a square in the colours of the pipes it shows. Bit n
// of a square's corner flags puts the neighbours' diagonal pipe, which
// crosses corner n, over the square; that piece of pipe takes the colour
// scheme of the pipe it belongs to, so a coloured diagonal does not turn
// steel where it passes a corner.
#pragma once

#include <array>

#include "level/model/level_square.h"

struct BITMAP;
struct Level;
struct LevelDrawingArt;

// The colour scheme of the pipe crossing each corner n of square (x, y): the
// layer of the neighbour beside it (else the one above or below it) that
// opens towards the corner point; 0 where there is none or its type is 0.
std::array<ColourScheme, 4> CornerCrossingSchemes(const Level& level, int x, int y);

// The overlay for the square's corner flags: the picture for all set bits
// at once where their pipes share a scheme, else one picture per scheme.
void DrawSquareCorners(BITMAP* target, const LevelDrawingArt& art, const Level& level, int x, int y, int px, int py);
