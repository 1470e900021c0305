// The level's status counters: a block of thirteen per side, each with a
// highlight countdown and a dirty flag so the status panel can show what just
// changed. The egg-colour counters roll up into their totals.
#pragma once

#include <array>
#include <cstdint>

#include "simulation/objects/object_kind.h"

constexpr int kCounterCount = 13;

// Counter indices (block 0 chicken side, block 1 duck side).
constexpr int kChickensToRelease = 0;  // chicken side only
constexpr int kChickensStillNeeded = 1; // chicken side only
constexpr int kFowlInCirculation = 2;
constexpr int kEggsInCirculation = 3;    // total of 4..7
constexpr int kFirstEggColourCount = 4;  // duck side: 4 alone
constexpr int kEggsInIncubators = 8;     // total of 9..12
constexpr int kFirstIncubatorCount = 9;  // + the incubator's colour

struct StatusCounter {
    std::uint32_t value = 0;
    std::uint32_t highlight = 0; // ticks left shown highlighted
    bool dirty = true;
};

struct StatusCounters {
    std::array<std::array<StatusCounter, kCounterCount>, 2> blocks{};
};

void ResetCounters(StatusCounters& counters);
// Sets a value without highlighting it (level start).
void counterSet(StatusCounters& counters, CounterSide side, int index, std::uint32_t value);
void counterIncrement(StatusCounters& counters, CounterSide side, int index);
// Never goes below 0: a count that wrapped round would end the level wrongly.
void counterDecrement(StatusCounters& counters, CounterSide side, int index);
std::uint32_t counterGet(const StatusCounters& counters, CounterSide side, int index);
// Fowl and eggs of both sides.
std::uint32_t objectsInCirculation(const StatusCounters& counters);
// Counts the highlights down by ticks; a counter whose highlight ends is dirty.
void advanceCounterHighlights(StatusCounters& counters, std::uint32_t ticks);

// Index of an egg's own circulation counter: 4 + colour, or 4 for a duck's egg.
constexpr int EggCounterIndex(ObjectKind kind)
{
    return IsDuckSpecies(kind) ? kFirstEggColourCount : kFirstEggColourCount + static_cast<int>(ColourOfEgg(kind));
}
// The circulation counter an object counts in: fowl 2, eggs their egg index.
constexpr int CirculationIndex(ObjectKind kind) { return IsEgg(kind) ? EggCounterIndex(kind) : kFowlInCirculation; }
