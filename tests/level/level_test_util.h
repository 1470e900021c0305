// Small helpers for building levels in tests.
#pragma once

#include <gtest/gtest.h>

#include "level/model/level.h"
#include "level/model/level_editing.h"

// Builds the level through NewLevel, and rebuilds the grid with CreateGrid only when a non-default
// size is asked for; failures are non-fatal expectations.
inline Level NewTestLevel(std::uint32_t width = kNewLevelWidth, std::uint32_t height = kNewLevelHeight)
{
    Level level;
    EXPECT_EQ(NewLevel(level), RESULT_OK);
    if (width != kNewLevelWidth || height != kNewLevelHeight) { EXPECT_EQ(CreateGrid(level, width, height), RESULT_OK); }
    return level;
}

inline void Place(Level& level, int x, int y, TileIndex tile, TileType type = 0)
{
    // An ASSERT in a void helper returns only from Place, not from the calling test; kNoLayer
    // means the placement was refused.
    ASSERT_NE(PlaceObject(level, x, y, tile, type), kNoLayer) << "tile " << tile << " at " << x << "," << y;
}
