// Laying pipes by dragging in the construction set: which ordinary pipe fits
// a stroke that came into square (x, y) by side `from` and leaves by `to`.
#pragma once

#include "level/model/level.h"

// The ordinary pipe joining `to` and `from` can go into the first empty
// layer of (x, y) without `to` leading off the level.
bool CanLayPipe(const Level& level, int x, int y, Direction to, Direction from);
// The first Direction from `start` upwards (modulo 8), other than `from`, for
// which CanLayPipe holds; NoDirection when none.
Direction NextLayableDirection(const Level& level, int x, int y, Direction start, Direction from);
