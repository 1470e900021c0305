// One level played to its end without a window, with the game's own level
// logic: what play and verify both run, so the tool has one way of playing.
#pragma once

#include <cstdint>
#include <string>

#include "ground/errors/result.h"
#include "level/model/level.h"
#include "simulation/objects/status_counters.h"
#include "simulation/replay/replay_format.h"
#include "simulation/run/level_outcome.h"

struct HeadlessResult {
    LevelOutcome outcome = LevelOutcome::Running;
    std::uint32_t ticksRun = 0;
    std::uint32_t remainingTicks = 0;
    std::string remainingText;    // as the clock shows it, "M:SS"
    std::uint32_t chickensOut = 0; // chickens that reached an exit, over the target too
    StatusCounters counters;
};

// Plays the level at its speed, one display tick a frame, fed with the
// replay's actions, until it ends or maxTicks (0: no limit) have run.
// Built-in tiles, drawn-in-memory sprites, no sound or music. Errors are
// those of the level start.
ResultCode PlayHeadless(const Level& level, const Replay& replay, std::uint64_t seed, std::uint32_t maxTicks,
                        HeadlessResult* result);
