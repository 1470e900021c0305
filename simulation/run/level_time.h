// The clock's part of a simulation tick: the extra-time and take-away
// pools, the remaining time and the end countdown. All in ticks of the
// level's own speed.
#pragma once

#include <cstdint>

#include "simulation/run/level_clock.h"

// What a pool step did, for the caller's music and redraw.
struct PoolStep {
    std::uint32_t taken = 0;       // ticks drawn from the pool
    bool poolsEmptied = false;     // this step emptied the last pool
    bool countdownChanged = false; // time given back during a time-out
};

// Up to 20 ticks a tick move from a pool to the clock.
constexpr std::uint32_t kPoolTicksPerTick = 20;

// Starts the end countdown at one second unless it runs already.
void StartEndCountdown(LevelClock& clock);
bool EndCountdownRunning(const LevelClock& clock);
bool OutcomeDecided(const LevelClock& clock);

// Step 1: adds extra time; during a time-out it lengthens the end countdown
// and calls it off once it exceeds a second.
PoolStep DrainExtraTime(LevelClock& clock);
// Step 2: takes time away, never the last two ticks by itself; during the
// end countdown it shortens the countdown instead of ending the level early.
PoolStep DrainTakeAwayTime(LevelClock& clock);
// Step 4: one tick off the clock; one second before the end the countdown
// of a time-out starts.
void CountDownRemainingTime(LevelClock& clock);
// Step 11: true when the countdown has run out and the level ends now.
bool AdvanceEndCountdown(LevelClock& clock);
