// The game's one source of randomness (splitter arrows, nest colours). It is
// part of the running level and seeded when the level starts, so a level
// replays the same from the same seed on any machine.
#pragma once

#include <cstdint>

class GameRandom {
public:
    explicit GameRandom(std::uint64_t seed = 0) { reseed(seed); }
    void reseed(std::uint64_t seed);
    std::uint32_t next();
    // Uniform over 0..n-1 (0 when n is 0).
    std::uint32_t below(std::uint32_t n);

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
};
