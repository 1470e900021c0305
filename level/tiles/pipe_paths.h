// The shared paths objects follow through a square: the through paths of the
// 28 ordinary pipes, a straight centre path and a turn-back path per Direction.
// Entry 0 of a path is a position from the square's top-left corner; every
// later entry is a step to add, except the two markers.
#pragma once

#include <array>
#include <cstdint>

#include "level/tiles/directions.h"
#include "level/tiles/tile_index.h"

struct PathPoint {
    std::int32_t x;
    std::int32_t y;
    bool operator==(const PathPoint&) const = default;
};

constexpr std::int32_t kPathCentreWord = 0x0C0FBEEB;
constexpr std::int32_t kPathEndWord = 0x0D00DBED;
constexpr PathPoint PathCentreMarker{kPathCentreWord, kPathCentreWord};
constexpr PathPoint PathEndMarker{kPathEndWord, kPathEndWord};

constexpr int kPathSlotLength = 130;
constexpr int kPathSlotCount = 72;
constexpr int kFirstCentrePathSlot = 56;
constexpr int kFirstTurnBackPathSlot = 64;
// Point number of the centre marker in every centre path.
constexpr int kCentreMarkerPoint = 64;

using PathSlot = std::array<PathPoint, kPathSlotLength>;
// Points at the first entry of a shared slot; nullptr for no path.
using PipePath = const PathPoint*;

// The straight pipes whose positions also make the centre and turn-back paths.
struct PipeOpenings {
    std::array<Direction, kDirectionCount> exitOfEntry; // NoDirection where closed
};

// Fills all 72 slots from the exits of pipes 1..28 (index 0 unused) and the
// curve settings. Slot 2j-2 is pipe j entered from its lower Direction, 2j-1
// from its higher one; 56+k the centre path and 64+k the turn-back path of k.
void BuildPipePaths(const std::array<PipeOpenings, kLastPipe + 1>& pipes, std::array<PathSlot, kPathSlotCount>* slots);

// 16.16 product that saturates instead of overflowing.
std::int32_t FixMulSaturating(std::int32_t a, std::int32_t b);
