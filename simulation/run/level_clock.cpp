#include "simulation/run/level_clock.h"

#include <algorithm>

#include "level/model/level.h"

LevelClock StartingClock(const Level& level)
{
    LevelClock clock;
    // A level outside the model's bounds still gets a clock that runs.
    const std::uint32_t speed =
        std::clamp<std::uint32_t>(level.parameters[LevelSpeed], LimitsOf(LevelSpeed).minimum, kMaxLevelSpeed);
    clock.levelSpeed = speed;
    clock.remainingTime = static_cast<std::uint32_t>(level.parameters[TimeLimit]) * speed;
    clock.currentSpeed = clock.requestedSpeed = clock.minimumSpeed = speed;
    return clock;
}
