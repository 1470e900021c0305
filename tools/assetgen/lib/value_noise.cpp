/*
 * Hashes integer lattice points to fixed pseudo-random values and blends neighbouring ones with a
 * smoothstep curve, giving value noise in one and two dimensions.
 */
#include "tools/assetgen/lib/value_noise.h"

#include <cmath>

namespace assetgen {

namespace {

double smooth(double t)
{
    // Smoothstep: 0 at 0 and 1 at 1, with zero slope at both ends, so blends between lattice
    // points show no creases.
    return t * t * (3 - 2 * t);
}

double lattice(std::int32_t i, std::int32_t j, std::uint32_t seed)
{
    // Maps hashUnit's 0..1 onto -1..1.
    return hashUnit(i, j, seed) * 2 - 1;
}

}  // namespace

std::uint32_t hashBits(std::uint32_t v)
{
    v ^= v >> 16;
    v *= 0x7FEB352Du;
    v ^= v >> 15;
    v *= 0x846CA68Bu;
    v ^= v >> 16;
    return v;
}

double hashUnit(std::int32_t i, std::int32_t j, std::uint32_t seed)
{
    const std::uint32_t h =
        hashBits(static_cast<std::uint32_t>(i) * 0x9E3779B1u ^ hashBits(static_cast<std::uint32_t>(j) + seed * 0x85EBCA77u));
    // Dividing by 2^32 keeps the result below 1.
    return h / 4294967296.0;
}

double valueNoise1(double x, std::uint32_t seed)
{
    // floor is used rather than a cast, so negative x still picks the lattice point below it: -0.5
    // gives cell -1 and t 0.5.
    const double fx = std::floor(x);
    const auto i = static_cast<std::int32_t>(fx);
    const double t = smooth(x - fx);
    return lattice(i, 0, seed) * (1 - t) + lattice(i + 1, 0, seed) * t;
}

double valueNoise2(double x, double y, std::uint32_t seed)
{
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto i = static_cast<std::int32_t>(fx);
    const auto j = static_cast<std::int32_t>(fy);
    const double tx = smooth(x - fx);
    const double ty = smooth(y - fy);
    // Blends along x on the two rows first, then along y between them.
    const double top = lattice(i, j, seed) * (1 - tx) + lattice(i + 1, j, seed) * tx;
    const double bottom = lattice(i, j + 1, seed) * (1 - tx) + lattice(i + 1, j + 1, seed) * tx;
    return top * (1 - ty) + bottom * ty;
}

}  // namespace assetgen
