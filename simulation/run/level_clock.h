// The clock and speed of a running level. The simulation tick owns the
// rules; this is the state they work on, reset when the level starts.
#pragma once

#include <cstdint>

struct Level;

constexpr std::uint32_t kMaxLevelSpeed = 180;

struct LevelClock {
    std::uint32_t levelSpeed = 60;     // the level's own speed, ticks per second
    std::uint32_t remainingTime = 0;   // ticks of the level speed
    std::uint32_t extraTimePool = 0;   // ticks still to be added
    std::uint32_t takeAwayPool = 0;    // ticks still to be taken away
    std::uint32_t endCountdown = 0;    // when non-zero, ticks until the result
    std::uint32_t tickCounter = 0;     // ticks since the start
    std::int32_t tickAccumulator = 0;  // speed units owed to the simulation
    std::uint32_t currentSpeed = 60;
    std::uint32_t requestedSpeed = 60;
    std::uint32_t minimumSpeed = 60;   // raised by pickups, never above 180
    bool won = false;
    bool failed = false;
    bool quit = false;
};

// The clock of a level that is just starting.
LevelClock StartingClock(const Level& level);
