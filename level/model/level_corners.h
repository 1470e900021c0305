// Corner flags: where two diagonal pipes cross at the meeting point of four
// squares, which of the two is drawn on top.
#pragma once

#include "level/model/level.h"

// After openings `added` appeared in square (x, y): each new diagonal pair
// goes on top of whatever crosses it.
void CornersAfterPlacing(Level& level, int x, int y, ExitMask added);
// After openings `removed` went from square (x, y): the pipe that crossed a
// removed pair now lies on top of what remains of it.
void CornersAfterRemoving(Level& level, int x, int y, ExitMask removed);
// The corners of (x, y) where both diagonals form pairs (the ones a user may toggle).
CornerFlags CrossingCorners(const Level& level, int x, int y);
// The corners of (x, y) that a diagonal pipe of its neighbours passes over
// (the bits placing that pipe sets when nothing crosses it there).
CornerFlags CoveredCorners(const Level& level, int x, int y);
// Flips which diagonal is on top at the crossings among `mask`; returns the
// corners that changed.
CornerFlags ToggleCorners(Level& level, int x, int y, CornerFlags mask);
// Clears bits with no crossing pipe behind them or pointing outside the
// level and settles diagonals whose two squares disagree.
void RepairCorners(Level& level);
// The same for the squares in the inclusive rectangle (clipped to the level).
void RepairCornersIn(Level& level, int x0, int y0, int x1, int y1);
// Clears every bit that points outside the level.
void ClearOutsideCornerBits(Level& level);
// The corner bits after a mirror or quarter turn of the square.
CornerFlags MapCornerFlags(const DirectionMap& map, CornerFlags corners);
