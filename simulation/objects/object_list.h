// The object lists of a square: intrusive, in order of arrival, no
// allocation. A list is a head and a tail pointer, so squares can be copied
// before a level starts without self-references going stale. Each list also
// counts the fowl of either species in it, so the fight search can pass over
// the lists (nearly all of them) that hold no opponent at all.
#pragma once

#include "simulation/objects/game_object.h"

struct ObjectList {
    ObjectLink* head = nullptr;
    ObjectLink* tail = nullptr;
    std::uint32_t fowl[2] = {0, 0}; // [0] chicken species, [1] duck species

    bool empty() const { return head == nullptr; }
    // Whether any fowl of the species opposite to `kind` is listed.
    bool holdsOpponentsOf(ObjectKind kind) const { return fowl[IsDuckSpecies(kind) ? 0 : 1] != 0; }
};

// Appends link (which must not be listed) to list, recording where it is.
void ListAppend(ObjectList& list, ObjectLink& link, RunningSquare& square, int layer);
// Takes link out of the list it is in, if any.
void ListRemove(ObjectLink& link);
// Counts the link again after its owner changed kind while listed.
void ListRecount(ObjectLink& link);

// Visits the objects of a list in order until visit returns false. The
// visitor may unlink the object it was given.
template <typename Visit> void ForEachListed(const ObjectList& list, Visit&& visit)
{
    for (ObjectLink* link = list.head; link;) {
        ObjectLink* next = link->next;
        if (!visit(*link->owner)) return;
        link = next;
    }
}
