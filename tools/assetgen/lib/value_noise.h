#pragma once

#include <cstdint>

namespace assetgen {

// Deterministic pseudo-random numbers from integer coordinates: the same
// inputs give the same picture on every run and every machine.
std::uint32_t hashBits(std::uint32_t value);
double hashUnit(std::int32_t i, std::int32_t j, std::uint32_t seed);  // 0 <= result < 1

// Smooth value noise in -1..1 with features about one unit apart.
double valueNoise1(double x, std::uint32_t seed);
double valueNoise2(double x, double y, std::uint32_t seed);

}  // namespace assetgen
