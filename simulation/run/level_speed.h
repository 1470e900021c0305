// The level speed the player asks for, kept between the minimum selectable
// speed and 180 ticks per second.
#pragma once

#include <cstdint>

#include "simulation/run/level_clock.h"

// The speed clamped to [minimum selectable speed, 180].
std::uint32_t ClampSpeed(const LevelClock& clock, std::int64_t speed);
// Sets the requested speed (clamped).
void RequestSpeed(LevelClock& clock, std::int64_t speed);
// The current speed becomes the requested one; true when it changed (the
// tune's tempo then follows).
bool ApplyRequestedSpeed(LevelClock& clock);
