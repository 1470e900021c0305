/*
 * Moves time between the extra-time and take-away pools, the remaining time and the end countdown,
 * all counted in level ticks. A tick calls the two drains first, then CountDownRemainingTime, then
 * AdvanceEndCountdown. A running countdown is non-zero, and the level ends on the tick that brings
 * it to zero.
 */
#include "simulation/run/level_time.h"

#include <algorithm>

void StartEndCountdown(LevelClock& clock)
{
    // levelSpeed ticks make one second, so at speed 60 the countdown starts at 59; a running
    // countdown is not restarted.
    if (clock.endCountdown == 0) clock.endCountdown = clock.levelSpeed - 1;
}

bool EndCountdownRunning(const LevelClock& clock) { return clock.endCountdown != 0; }

bool OutcomeDecided(const LevelClock& clock) { return clock.won || clock.failed || clock.quit; }

PoolStep DrainExtraTime(LevelClock& clock)
{
    PoolStep step;
    if (clock.extraTimePool == 0) return step;
    // A pool of 45 gives 20, 20 and then 5 over three ticks.
    step.taken = std::min(clock.extraTimePool, kPoolTicksPerTick);
    clock.extraTimePool -= step.taken;
    step.poolsEmptied = clock.extraTimePool == 0 && clock.takeAwayPool == 0;
    clock.remainingTime += step.taken;
    // Only a time-out's countdown is stretched or called off; a countdown for a won, failed or
    // quit level is left as it is.
    if (EndCountdownRunning(clock) && !OutcomeDecided(clock)) {
        step.countdownChanged = true;
        clock.endCountdown += step.taken;
        // After a reset, CountDownRemainingTime starts the countdown again once the remaining time
        // comes down to a second.
        if (clock.endCountdown > clock.levelSpeed - 1) clock.endCountdown = 0; // the time-out is off
    }
    return step;
}

PoolStep DrainTakeAwayTime(LevelClock& clock)
{
    PoolStep step;
    if (clock.takeAwayPool == 0) return step;
    std::uint32_t t = std::min(clock.takeAwayPool, kPoolTicksPerTick);
    clock.takeAwayPool -= t;
    step.poolsEmptied = clock.takeAwayPool == 0 && clock.extraTimePool == 0;
    if (EndCountdownRunning(clock)) {
        // The countdown keeps at least its last tick; a won or failed level
        // may have less time left than its countdown, so the clock is kept
        // from wrapping round as well.
        t = std::min({t, clock.endCountdown - 1, clock.remainingTime});
        clock.remainingTime -= t;
        clock.endCountdown -= t;
    } else {
        // Taking 20 from 7 leaves 2, and less than 3 left takes nothing. Ticks cut back here are
        // already gone from the pool and are not put back.
        t = clock.remainingTime > 2 ? std::min(t, clock.remainingTime - 2) : 0;
        clock.remainingTime -= t;
        if (clock.remainingTime < clock.levelSpeed && clock.remainingTime > 1)
            clock.endCountdown = clock.remainingTime - 1;
    }
    step.taken = t;
    return step;
}

void CountDownRemainingTime(LevelClock& clock)
{
    if (clock.remainingTime == 0) return;
    // This is tested before the decrement, so at speed 60 the countdown starts on the tick that
    // takes 60 to 59.
    const bool oneSecondLeft = clock.remainingTime == clock.levelSpeed;
    --clock.remainingTime;
    if (oneSecondLeft) StartEndCountdown(clock);
}

bool AdvanceEndCountdown(LevelClock& clock)
{
    if (!EndCountdownRunning(clock)) {
        ++clock.tickCounter;
        return false;
    }
    return --clock.endCountdown == 0;
}
