// The program's one random source: the C library's generator, seeded with
// the time when the program starts. A level keeps its own generator (so a
// replay plays the same), seeded from this one when the level starts.
#pragma once

#include <cstdint>

// A number in 0 .. n-1; 0 when n is not above 0.
int random(int n);
// A seed for a level's generator, taken from the program's source.
std::uint64_t DrawSeed();
