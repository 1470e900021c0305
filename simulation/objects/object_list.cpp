/*
 * Keeps each link's place in a square's list together with that list's per-species fowl tally.
 * ListAppend and ListRemove splice the head, tail, prev and next pointers and record or clear the
 * link's square and layer. Every tally change goes through Count, so a link's countedAs names the
 * one tally it adds to. ListRecount re-tallies a listed link whose owner changed kind.
 */
#include "simulation/objects/object_list.h"

#include "simulation/squares/running_square.h"

namespace {

std::int8_t CountAs(const GameObject& owner)
{
    // Free slots and eggs count as neither species; a fowl adds to tally 1 if it is a duck and to
    // tally 0 if it is a chicken.
    if (!owner.inUse() || IsEgg(owner.kind)) return ObjectLink::kNotCounted;
    return IsDuckSpecies(owner.kind) ? 1 : 0;
}

void Count(ObjectList& list, ObjectLink& link, std::int8_t as)
{
    // The old contribution is taken back before the new one is added, so recounting a link never
    // counts it twice.
    if (link.countedAs != ObjectLink::kNotCounted) --list.fowl[link.countedAs];
    link.countedAs = as;
    if (as != ObjectLink::kNotCounted) ++list.fowl[as];
}

} // namespace

void ListAppend(ObjectList& list, ObjectLink& link, RunningSquare& square, int layer)
{
    link.prev = list.tail;
    link.next = nullptr;
    if (list.tail) list.tail->next = &link;
    else list.head = &link;
    list.tail = &link;
    link.square = &square;
    link.layer = layer;
    Count(list, link, link.owner ? CountAs(*link.owner) : ObjectLink::kNotCounted);
}

void ListRemove(ObjectLink& link)
{
    if (!link.square) return;
    ObjectList& list = link.square->list(link.layer);
    if (link.prev) link.prev->next = link.next;
    else list.head = link.next;
    if (link.next) link.next->prev = link.prev;
    else list.tail = link.prev;
    Count(list, link, ObjectLink::kNotCounted);
    link.prev = link.next = nullptr;
    link.square = nullptr;
    link.layer = kNotListed;
}

void ListRecount(ObjectLink& link)
{
    if (!link.square || !link.owner) return;
    Count(link.square->list(link.layer), link, CountAs(*link.owner));
}
