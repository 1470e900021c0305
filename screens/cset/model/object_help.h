// The help text of every object the panel offers, shown as the tooltip of
// its menu item: by ObjectIndex and, for objects whose types mean different
// things, by type (a type the object does not have counts as 0).
#pragma once

#include "level/tiles/obstacle_code.h"
#include "level/tiles/tile_index.h"

const char* ObjectHelpText(ObjectIndex object, TileType type);
