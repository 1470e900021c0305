// Growing a level by borders and cutting it down to a rectangle. Both keep
// the Level record (its identity in a group) and change it only on success.
#pragma once

#include "level/model/level.h"

// Copies level's squares into a new grid of newWidth x newHeight, with the
// old square (0, 0) at (offsetX, offsetY); everything else is copied as is.
ResultCode CopyLevelIntoGrid(const Level& level, std::uint32_t newWidth, std::uint32_t newHeight, int offsetX,
                             int offsetY, Level* copy);

// Adds empty columns and rows (none negative; at most 128 squares each way,
// else ERR_SANITY). Taps and exits stop being at an edge when a border goes
// beside them and are removed. The caller moves the start view.
ResultCode AddBorders(Level& level, int left, int right, int top, int bottom);

// Keeps only the rectangle; layers whose openings would lead off the new
// edges are removed (dead-ends may stand at an edge and stay).
ResultCode CropLevel(Level& level, int x, int y, int width, int height);
