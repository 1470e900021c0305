#include "simulation/objects/game_random.h"

// A permuted congruential generator (PCG32): small, fast, and the same
// sequence everywhere, unlike the standard distributions.
void GameRandom::reseed(std::uint64_t seed)
{
    state_ = 0;
    increment_ = (seed << 1u) | 1u;
    next();
    state_ += seed ^ 0x853C49E6748FEA9Bull;
    next();
}

std::uint32_t GameRandom::next()
{
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ull + increment_;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

std::uint32_t GameRandom::below(std::uint32_t n)
{
    if (n == 0) return 0;
    // Rejecting the short last run keeps every value equally likely.
    const std::uint32_t limit = static_cast<std::uint32_t>(-n) % n;
    for (;;) {
        const std::uint32_t r = next();
        if (r >= limit) return r % n;
    }
}
