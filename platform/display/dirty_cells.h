// Which 32x32 cells of the level view must be copied again from the level
// picture. Each cell counts the pages that still have to redraw it, so that
// with two pages a change reaches both of them and no more.
#pragma once

#include "ground/rect.h"

constexpr int kDirtyColumns = 21;
constexpr int kDirtyRows = 14;

// Every counter set to the page count (graphics init, a new level view).
void MarkAllCells();
// The inclusive block of cells, clipped to the grid.
void MarkCells(int column0, int row0, int column1, int row1);
// Every cell that a rectangle in view pixels touches.
void MarkRectCells(const Rect& area);
int CellCounter(int column, int row);

// Copies the dirty cells of the first columns x rows of the grid from the
// level picture to DrawTarget, one run of adjacent cells at a time, and counts
// each down by one. Returns the union of the copied areas in view pixels.
Rect RedrawDirtyCells(int columns, int rows);
