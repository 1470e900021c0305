// Where the pop-up menus of the panel stand and where their items sit.
#pragma once

#include "ground/rect.h"

// The window of an object group's menu, placed above its button (at x, y).
Rect ObjectMenuWindow(int group, int buttonX, int buttonY);
// The rectangle of item `item` inside that window (cells begin 3 pixels in).
Rect ObjectMenuCell(int group, int item);
// The size of an item's face (its cell less the toggle's frame).
int ObjectMenuFaceSize(int group);

// The tile-type menu: its window over the tile-types button, and the cell of
// type 0..3 (type 0 at the bottom).
Rect TileTypeMenuWindow(int buttonX, int buttonY);
Rect TileTypeMenuCell(int type);

constexpr int kGroupMenuX = 513, kGroupMenuY = 235;
constexpr int kBlockMenuX = 345, kBlockMenuY = 291;
