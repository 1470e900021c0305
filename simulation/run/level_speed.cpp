/*
 * Keeps speed requests between the minimum selectable speed and 180, and moves the request into
 * the current speed when a frame applies it.
 */
#include "simulation/run/level_speed.h"

#include <algorithm>

std::uint32_t ClampSpeed(const LevelClock& clock, std::int64_t speed)
{
    // A minimum above 180 is capped first, so std::clamp never gets a low bound above its high
    // one.
    const std::int64_t minimum = std::min<std::uint32_t>(clock.minimumSpeed, kMaxLevelSpeed);
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(speed, minimum, kMaxLevelSpeed));
}

void RequestSpeed(LevelClock& clock, std::int64_t speed) { clock.requestedSpeed = ClampSpeed(clock, speed); }

bool ApplyRequestedSpeed(LevelClock& clock)
{
    const std::uint32_t speed = ClampSpeed(clock, clock.requestedSpeed);
    const bool changed = speed != clock.currentSpeed;
    clock.currentSpeed = clock.requestedSpeed = speed;
    return changed;
}
