/*
 * Maps the panel's group menus to object indices: group 0 through a fixed list, every other group
 * as a consecutive run starting at its first object.
 */
#include "screens/cset/model/object_groups.h"

namespace {

// Ordinary pipes: the four straight pipes first.
constexpr ObjectIndex kOrdinaryPipeItems[] = {1, 2, 7, 8, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14,
                                              15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};

struct GroupRange {
    int count;
    ObjectIndex first; // items of all but group 0 are consecutive objects
};

// Entries are {count, first} per group, e.g. group 1 item 3 is object 113; group 0's first is
// unused.
constexpr GroupRange kGroups[] = {{28, 0}, {49, 110}, {80, 30}, {8, 188}, {13, 175}, {16, 159}};

} // namespace

int GroupItemCount(int group) { return group >= 0 && group < 6 ? kGroups[group].count : 0; }

ObjectIndex ObjectOfItem(int group, int item)
{
    if (item < 0 || item >= GroupItemCount(group)) return -1;
    if (group == kOrdinaryPipesGroup) return kOrdinaryPipeItems[item];
    return kGroups[group].first + item;
}

int ItemOfObject(int group, ObjectIndex object)
{
    // Linear search over the group's items; unknown groups have no items, so the result is -1.
    for (int item = 0; item < GroupItemCount(group); ++item)
        if (ObjectOfItem(group, item) == object) return item;
    return -1;
}

TileType ObjectTypeCount(ObjectIndex object)
{
    return IsPlaceableTile(object) ? TypeCount(object) : 1;
}

TileType UsableType(ObjectIndex object, TileType type) { return type < ObjectTypeCount(object) ? type : 0; }
