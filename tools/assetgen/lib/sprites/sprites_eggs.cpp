#include "tools/assetgen/lib/sprites/sprites_eggs.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/assetgen/lib/sprites/sprites_draw.h"
#include "tools/assetgen/lib/sprites/sprites_layout.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Screen step of each direction (x right, y down).
constexpr int kStep[kDirections][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};

constexpr double kHalfWidth = 2.9;
constexpr double kHalfHeight = 3.45;

struct Vec {
    double x, y, z;
};

Vec normalised(Vec v)
{
    const double n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / n, v.y / n, v.z / n};
}

// Rodrigues' rotation of v about the unit axis a.
Vec rotated(Vec v, Vec a, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    const Vec cross{a.y * v.z - a.z * v.y, a.z * v.x - a.x * v.z, a.x * v.y - a.y * v.x};
    const double dot = a.x * v.x + a.y * v.y + a.z * v.z;
    return {v.x * c + cross.x * s + a.x * dot * (1 - c), v.y * c + cross.y * s + a.y * dot * (1 - c),
            v.z * c + cross.z * s + a.z * dot * (1 - c)};
}

// Freckles on the shell, as points of the unit sphere with an angular size.
// Chicken's eggs carry a few faint ones spread round the shell, so that
// some are always in view and the roll shows; duck's eggs are speckled.
struct Speckle {
    Vec at;
    double size;
};

const std::vector<Speckle>& specklesOf(int eggKind)
{
    static const std::vector<Speckle> chicken = {{normalised({1, 1, 1}), 0.5},
                                                 {normalised({-1, -1, 1}), 0.5},
                                                 {normalised({-1, 1, -1}), 0.5},
                                                 {normalised({1, -1, -1}), 0.5}};
    static const std::vector<Speckle> duck = {
        {normalised({1, 1, 1}), 0.36},   {normalised({-1, -1, 1}), 0.36}, {normalised({-1, 1, -1}), 0.36},
        {normalised({1, -1, -1}), 0.36}, {normalised({0, 0.3, 1}), 0.3},  {normalised({1, 0.2, -0.4}), 0.3},
        {normalised({-1, 0, 0.2}), 0.3}, {normalised({0.2, -1, 0}), 0.3}, {normalised({0, 1, 0.1}), 0.3},
        {normalised({0.1, 0, -1}), 0.3}};
    return eggKind == kDuckEggKind ? duck : chicken;
}

}  // namespace

const std::uint8_t* eggShades(int eggKind)
{
    static std::uint8_t ramps[4][8];
    static const std::uint8_t duck[8] = {129, 130, 132, 134, 136, 137, 139, 141};
    if (eggKind == kDuckEggKind) return duck;
    for (int k = 0; k < 8; ++k) ramps[eggKind][k] = static_cast<std::uint8_t>(kEggColourRamps[eggKind] + k);
    return ramps[eggKind];
}

IndexedImage drawEggFrame(int eggKind, int direction, int frame, int width, int height, double centreX,
                          double centreY)
{
    // The egg stands on its blunt end and spins about the axis that makes its
    // front face move the way it rolls.
    const double len = std::hypot(kStep[direction][0], kStep[direction][1]);
    const Vec axis{-kStep[direction][1] / len, kStep[direction][0] / len, 0};
    const double roll = 2 * kPi * frame / kEggRollFrames;
    const std::uint8_t* shade = eggShades(eggKind);

    IndexedImage egg(width, height);
    std::vector<int> tone(static_cast<std::size_t>(width * height), -1);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double v = (y + 0.5 - centreY) / kHalfHeight;  // -1 top .. 1 bottom
            if (std::fabs(v) >= 1) continue;
            const double circle = std::sqrt(1 - v * v);
            const double across = circle * (1 + 0.16 * v);  // narrower at the top
            const double u = (x + 0.5 - centreX) / kHalfWidth;
            if (std::fabs(u) >= across) continue;
            // The same point on a unit sphere, for light and freckles.
            const double su = u / across * circle;
            const Vec p{su, v, std::sqrt(std::max(0.0, 1 - su * su - v * v))};
            const double light = std::max(0.0, -0.45 * p.x - 0.5 * p.y + 0.74 * p.z);
            double level = 5.0 - 4.6 * light;
            const Vec onShell = rotated(p, axis, -roll);
            for (const Speckle& sp : specklesOf(eggKind)) {
                const double dot = onShell.x * sp.at.x + onShell.y * sp.at.y + onShell.z * sp.at.z;
                if (std::acos(std::clamp(dot, -1.0, 1.0)) < sp.size)
                    level += eggKind == kDuckEggKind ? 3.0 : 2.2;
            }
            tone[static_cast<std::size_t>(y * width + x)] = std::clamp(static_cast<int>(std::lround(level)), 0, 6);
        }
    // The rim is the darkest shade, so that the egg stands out on a pipe.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int level = tone[static_cast<std::size_t>(y * width + x)];
            if (level < 0) continue;
            const auto outside = [&](int xx, int yy) {
                return xx < 0 || yy < 0 || xx >= width || yy >= height ||
                       tone[static_cast<std::size_t>(yy * width + xx)] < 0;
            };
            if (outside(x - 1, y) || outside(x + 1, y) || outside(x, y - 1) || outside(x, y + 1)) level = 7;
            egg.set(x, y, shade[level]);
        }
    return egg;
}

IndexedImage drawEggPicture(int eggKind, int direction)
{
    std::vector<IndexedImage> frames;
    for (int f = 0; f < kEggRollFrames; ++f)
        frames.push_back(drawEggFrame(eggKind, direction, f, kEggFrameWidth, kEggFrameHeight, 4.0, 3.5));
    return stackFrames(frames);
}

}  // namespace assetgen
