// Small records the editor keeps and its undo steps copy.
#pragma once

#include "level/tiles/directions.h"
#include "level/tiles/obstacle_code.h"
#include "level/tiles/tile_index.h"

// An area of squares; x = y = -1 when nothing is selected.
struct SquareArea {
    int x = -1;
    int y = -1;
    int width = 0;
    int height = 0;
    bool operator==(const SquareArea&) const = default;
};

// The last laid pipe, where keyboard pipe laying goes on from; x = -1 when
// none is set.
struct LastLaidPipe {
    int x = -1;
    int y = 0;
    int layer = 0;
    ObjectIndex object = 0;
    TileType type = 0;
    bool isSet() const { return x != -1; }
    bool operator==(const LastLaidPipe&) const = default;
};
