// Small pieces the encounter, pickup and egg rules share: where a sound
// plays, and taking an object out of play with its counter.
#pragma once

#include "simulation/objects/game_state.h"
#include "simulation/sprites/sprite_animation.h"

// Sounds "at the square" play at its middle, "at the object" at its path point.
inline void PlayAtSquare(const GameState& game, int slot, const RunningSquare& square)
{
    game.playSound(slot, square.x * 32 + 16, square.y * 32 + 16);
}

inline void PlayAtObject(const GameState& game, int slot, const GameObject& object)
{
    game.playSound(slot, PathPointX(object) >> 16, PathPointY(object) >> 16);
}

// Removes the object and drops the circulation counter it counts in.
inline void RemoveFromPlay(GameState& game, GameObject& object)
{
    if (!object.inUse()) return;
    const ObjectKind kind = object.kind;
    removeObject(game.objects, object);
    counterDecrement(game.counters, SideOf(kind), CirculationIndex(kind));
}

// The square an object is doing its work in (nests, incubators, delays).
inline RunningSquare* SquareOf(GameState& game, const GameObject& object)
{
    return game.squareAt(static_cast<int>(object.squareX), static_cast<int>(object.squareY));
}

// A still object whose picture changes: its squares must be redrawn.
inline void MarkObjectSquaresDirty(GameObject& object)
{
    if (object.ownLink.square) object.ownLink.square->dirty = true;
    for (ObjectLink& link : object.overlapLinks)
        if (link.square) link.square->dirty = true;
}
