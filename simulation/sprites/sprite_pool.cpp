/*
 * Creates and removes game objects in the level's SpritePool. createObject checks its arguments,
 * claims a slot, and places the object on the tile path for its entry edge, advanced by the
 * requested steps. It then starts the object's animation and registers it in the squares it
 * overlaps. removeObject undoes the registration and marks the slot free. A slot's generation
 * survives reuse and goes up on each removal.
 */
#include "simulation/sprites/sprite_pool.h"

#include <algorithm>

#include "level/tiles/tile_catalogue.h"
#include "simulation/objects/game_state.h"
#include "simulation/objects/pool_slots.h"
#include "simulation/sprites/sprite_animation.h"
#include "simulation/movement/square_registration.h"

namespace {

GameObject* TakeFreeSlot(SpritePool& pool)
{
    GameObject* taken = ClaimFreeSlot(pool);
    if (!taken) return nullptr;
    GameObject& slot = *taken;
    // The reset wipes everything but the generation, and the links' owners must be pointed back at
    // this slot afterwards.
    const std::uint32_t generation = slot.generation;
    slot = GameObject{};
    slot.generation = generation;
    slot.ownLink.owner = &slot;
    for (ObjectLink& link : slot.overlapLinks) link.owner = &slot;
    return &slot;
}

} // namespace

GameObject* createObject(GameState& game, ObjectKind kind, int squareX, int squareY, int layer, const TileEntry& tile,
                         Direction entry, std::uint32_t steps)
{
    if (!IsValidKind(kind) || !game.contains(squareX, squareY) || layer < 0 || layer >= kLayerCount ||
        !IsDirection(entry))
        return nullptr;
    const PipePath path = tile.paths[static_cast<std::size_t>(entry)];
    if (!path) return nullptr;
    GameObject* object = TakeFreeSlot(game.objects);
    if (!object) return nullptr;

    object->squareX = static_cast<std::uint32_t>(squareX);
    object->squareY = static_cast<std::uint32_t>(squareY);
    object->layer = layer;
    object->path = path;
    object->heading = tile.exitOfEntry[static_cast<std::size_t>(entry)];
    object->activity = Moving;
    object->phase = PhaseNormal;

    // Positions are 16.16 fixed point with 32-pixel squares, so square (2, 1) starts from x = 64 *
    // 65536 plus the path's first point.
    Fixed x = (squareX * 32) * 65536 + path[0].x;
    Fixed y = (squareY * 32) * 65536 + path[0].y;
    std::uint32_t taken = 0;
    // Objects that start in the middle of a square have passed its centre
    // marker without its behaviour applying to them.
    while (taken < steps && path[taken + 1] != PathEndMarker) {
        ++taken;
        if (path[taken] == PathCentreMarker) continue;
        x += path[taken].x;
        y += path[taken].y;
    }
    object->pathStep = taken;
    object->x = x;
    object->y = y;
    // The object faces away from the edge it entered by.
    StartAnimation(*object, game.sprites, kind, Opposite(entry));
    registerInSquares(game, *object);
    return object;
}

void removeObject(SpritePool& pool, GameObject& object)
{
    // Slots outside this pool and slots already free are ignored, so a second removal does
    // nothing.
    if (!PoolHolds(pool, object) || !object.inUse()) return;
    unregisterFromSquares(object);
    object.kind = kNoKind;
    object.animation = nullptr;
    object.activity = Free;
    object.phase = PhaseNone;
    object.currentSquare = nullptr;
    object.opponent = nullptr;
    // A new generation marks the slot as no longer the object that was removed.
    ++object.generation;
    ReleaseSlot(pool, object);
}
