// Levels for measuring: a square grid filled with closed rings of pipes, one
// inside the other, and objects placed straight into the pool on them.
#pragma once

#include <cstdint>
#include <memory>

#include "simulation/run/level_session.h"
#include "level/model/level.h"

// side by side squares of rings (side even), a pool big enough for poolSize.
Level RingLevel(std::uint32_t side, std::uint32_t poolSize);

// Starts the level headless with the full rules and puts `count` objects on
// the rings, all going clockwise; kinds cycle through `kinds`. Null on error.
std::unique_ptr<LevelSession> StartRingSession(const Level& level, std::uint32_t count, const ObjectKind* kinds,
                                               int kindCount);
