#include "ground/program_random.h"

#include <cstdlib>

int random(int n)
{
    if (n <= 0) return 0;
    return std::rand() % n;
}

std::uint64_t DrawSeed()
{
    // rand() gives at least 15 bits a call; five calls fill 64.
    std::uint64_t seed = 0;
    for (int i = 0; i < 5; ++i) seed = (seed << 15) ^ static_cast<std::uint64_t>(std::rand());
    return seed;
}
