/*
 * Draws one frame of a small, repeatable particle. Its position comes from replaying its flight
 * frame by frame from the start, and then one to three pixels are plotted; randomUnit gives
 * callers repeatable values from a seed and two counters.
 */
#include "tools/assetgen/lib/sprites/sprites_particles.h"

#include <cmath>

#include "tools/assetgen/lib/sprites/sprites_draw.h"
#include "tools/assetgen/lib/value_noise.h"

namespace assetgen {

namespace {

// Steps the flight `frame` times. Each step first moves by the current velocity, then applies
// drag, and gravity is added to vy after the drag. Example: with vx 2, drag 0.5 and frame 2, x
// comes out as p.x + 2 + 1.
void particleAt(const Particle& p, int frame, double gravity, double drag, double& x, double& y)
{
    x = p.x;
    y = p.y;
    double vx = p.vx, vy = p.vy;
    for (int i = 0; i < frame; ++i) {
        x += vx;
        y += vy;
        vx *= drag;
        vy = vy * drag + gravity;
    }
}

}  // namespace

void drawParticle(IndexedImage& image, const Particle& p, int frame, double gravity, double drag)
{
    if (frame > p.lastFrame) return;
    double x, y;
    particleAt(p, frame, gravity, drag, x, y);
    const int px = static_cast<int>(std::floor(x)), py = static_cast<int>(std::floor(y));
    plot(image, px, py, p.colour);
    if (p.second == 0) return;
    // The second pixel turns around the first: a feather or a shard.
    const double angle = p.spin * frame * 2 * 3.14159265358979323846;
    // Each offset rounds to -1, 0 or 1. Because cos² + sin² = 1, at least one of the two has a
    // magnitude over 0.5, so the second pixel always lands on one of the eight neighbours.
    const int dx = static_cast<int>(std::lround(std::cos(angle))), dy = static_cast<int>(std::lround(std::sin(angle)));
    plot(image, px + dx, py + dy, p.second);
    if (p.feather) plot(image, px - dx, py - dy, p.colour);
}

double randomUnit(std::uint32_t seed, int a, int b)
{
    return hashUnit(a, b, seed);
}

}  // namespace assetgen
