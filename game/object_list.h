// The object lists of a square: intrusive, in order of arrival, no
// allocation. A list is a head and a tail pointer, so squares can be copied
// before a level starts without self-references going stale.
#pragma once

#include "game_object.h"

struct ObjectList {
    ObjectLink* head = nullptr;
    ObjectLink* tail = nullptr;

    bool empty() const { return head == nullptr; }
};

// Appends link (which must not be listed) to list, recording where it is.
void ListAppend(ObjectList& list, ObjectLink& link, RunningSquare& square, int layer);
// Takes link out of the list it is in, if any.
void ListRemove(ObjectLink& link);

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
