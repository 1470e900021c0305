// Opening the panel's pop-up menus: each runs as a dialog over the
// construction set until an item is chosen or it is closed.
#pragma once

#include "ground/errors/result.h"

struct CsetScreen;

// The item faces show their objects in the current tile type; the chosen
// object's item is on.
ResultCode OpenObjectMenu(CsetScreen& screen, int group);
// Only the types of the current object (of a tile group) can be chosen.
ResultCode OpenTileTypeMenu(CsetScreen& screen);
ResultCode OpenGroupMenu(CsetScreen& screen);
ResultCode OpenBlockMenu(CsetScreen& screen);
