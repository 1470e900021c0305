// A square of the running level: the level copy's square with the object
// lists, the redraw flag, the behaviour chosen at level start and the
// run-time state that behaviours keep.
#pragma once

#include <array>
#include <cstdint>

#include "level/model/level_square.h"
#include "simulation/objects/game_object.h"
#include "simulation/objects/object_list.h"

struct SquareBehaviour;

constexpr std::uint32_t kIncubatorChickenMode = 165;
constexpr std::uint32_t kIncubatorDuckMode = 166;

struct IncubatorState {
    ObjectRef hatchingEgg;
    std::uint32_t mode = kIncubatorChickenMode;
    std::uint32_t eggCount = 0;
    std::uint32_t shakeCountdown = 0;
    bool faceActive = false;
    std::uint32_t faceFramesLeft = 0;
    std::uint32_t faceTicks = 0;
};

// Run-time state of the special squares; each kind uses the fields it needs.
// Tile layers keep their own state word (TileLayer::state) as well.
struct SquareRuntime {
    std::uint32_t flags = 0;        // interchanges: wanted / applied state, pending toggle
    std::uint32_t illumination = 0; // bit 16 lit, bit 17 drawn lit, low 16 bits countdown
    ObjectRef occupant;             // nest slot, delay holder
    RunningSquare* partner = nullptr; // spacewarp twin
    std::array<std::uint32_t, 5> counts{}; // counter squares C1..C5
    IncubatorState incubator;
    bool enoughChickens = false;    // exits
};

struct RunningSquare {
    int x = 0;
    int y = 0;
    LevelSquare* tiles = nullptr; // the square of the game's level copy
    std::array<ObjectList, kObjectListCount> lists{};
    bool dirty = true; // its picture or objects changed and must be redrawn
    const SquareBehaviour* behaviour = nullptr;
    SquareRuntime state;

    ObjectList& list(int layer) { return lists[static_cast<std::size_t>(layer)]; }
    const ObjectList& list(int layer) const { return lists[static_cast<std::size_t>(layer)]; }
};
