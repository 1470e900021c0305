// The six object groups of the panel and the ObjectIndex of each item of
// their menus. Groups 0..2 hold tiles, 3..5 obstacles.
#pragma once

#include <array>

#include "level/tiles/obstacle_code.h"
#include "level/tiles/tile_index.h"

enum ObjectGroup {
    kOrdinaryPipesGroup,
    kCommandPipesGroup,
    kInterchangesGroup,
    kSpeciesGroup,
    kObstaclesGroup,
    kArrowsGroup,
};

// The object chosen in each group when the construction set is entered.
constexpr std::array<ObjectIndex, 6> kDefaultPaletteObjects{2, 110, 35, 188, 175, 159};

constexpr bool IsTileGroup(int group) { return group >= 0 && group <= kInterchangesGroup; }

int GroupItemCount(int group);
// -1 outside the group's items.
ObjectIndex ObjectOfItem(int group, int item);
// -1 when the object is no item of the group.
int ItemOfObject(int group, ObjectIndex object);

// How many tile types an object has (obstacles: one).
TileType ObjectTypeCount(ObjectIndex object);
// The tile type an object is drawn and placed with: `type` when it is one of
// its types, else 0.
TileType UsableType(ObjectIndex object, TileType type);
