#pragma once

#include <cstdint>
#include <vector>

#include "tools/assetgen/lib/indexed_image.h"

namespace assetgen {

// Deterministic little bits that fly, fall and vanish: feathers, shell
// pieces, sparks. Positions in pixels, velocities in pixels per frame.
struct Particle {
    double x = 0, y = 0;
    double vx = 0, vy = 0;
    std::uint8_t colour = 0;
    std::uint8_t second = 0;  // second pixel of a two-pixel bit (0: one pixel)
    int lastFrame = 0;        // drawn up to and including this frame
    double spin = 0;          // turns per frame of the two-pixel bit
    bool feather = false;     // a third pixel opposite the second
};

// Draws a particle as it is after `frame` frames of flight with `gravity`
// (pixels per frame, per frame) and `drag` (fraction of the velocity kept per
// frame); nothing after its last frame.
void drawParticle(IndexedImage& image, const Particle& p, int frame, double gravity, double drag);

// 0 <= result < 1 from a seed and two counters.
double randomUnit(std::uint32_t seed, int a, int b);

}  // namespace assetgen
