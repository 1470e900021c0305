/*
 * Links an object's intrusive node onto a square's list and takes it off again. Each link records
 * its square and layer, so removal finds the owning list by itself, and removing an unlisted link
 * does nothing.
 */
#include "object_list.h"

#include "running_square.h"

void ListAppend(ObjectList& list, ObjectLink& link, RunningSquare& square, int layer)
{
    link.prev = list.tail;
    link.next = nullptr;
    if (list.tail) list.tail->next = &link;
    else list.head = &link;
    list.tail = &link;
    link.square = &square;
    link.layer = layer;
}

void ListRemove(ObjectLink& link)
{
    if (!link.square) return;
    ObjectList& list = link.square->list(link.layer);
    if (link.prev) link.prev->next = link.next;
    else list.head = link.next;
    if (link.next) link.next->prev = link.prev;
    else list.tail = link.prev;
    link.prev = link.next = nullptr;
    link.square = nullptr;
    link.layer = kNotListed;
}
