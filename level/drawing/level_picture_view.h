// Copying the level picture to the screen: everything in view after a full
// redraw request, otherwise only the dirty cells.
#pragma once

#include "ground/rect.h"

struct Level;

// The whole view is copied for the next PageCount() frames, so that every
// page gets it.
void RequestFullLevelRedraw();
bool FullLevelRedrawPending();

// How many dirty-cell columns and rows the view shows of a level of this many
// squares at the current view offset. The last row counts even when the view
// is aligned and it shows nothing: the cell copy takes the last row it is
// given as the partly scrolled-in one.
int VisibleCellColumns(int levelWidth);
int VisibleCellRows(int levelHeight);

// Copies the level picture to DrawTarget at (0, 0): the whole visible part of
// a view of viewWidth x viewHeight pixels while a full redraw is pending or
// dirty-cell updating is off, else the dirty cells. Returns the area copied.
Rect ShowLevelPicture(const Level& level, int viewWidth, int viewHeight);
