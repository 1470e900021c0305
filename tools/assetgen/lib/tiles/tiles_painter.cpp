/*
 * Rasterises by sampling each pixel at its centre: paint visits pixels row by row and writes any
 * non-negative colour its callback returns, so later drawing covers earlier drawing. Tubes, balls
 * and rings compute a surface normal per pixel and turn it into a shade 0..6 with shadeOfNormal,
 * keeping shade 7 for rims. The shade is added to a ramp, the first index of an eight-colour
 * palette block. overlay treats colour 0 as empty.
 */
#include "tools/assetgen/lib/tiles/tiles_painter.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// The light comes from above and a little to the left, as on the wooden
// boards, and a little towards the viewer.
struct Light {
    double x, y, z;
};
// Normalises (-0.45, -0.7, 1.6), whose length is about 1.80, to about (-0.25, -0.39, 0.89).
const Light kLight = [] {
    const double n = std::sqrt(0.45 * 0.45 + 0.7 * 0.7 + 1.6 * 1.6);
    return Light{-0.45 / n, -0.7 / n, 1.6 / n};
}();
// Halfway between the light and the viewer (0, 0, 1), for the gloss term. It reads kLight, which
// is defined above it in this file and so initialised first.
const Light kHalfway = [] {
    const double x = kLight.x, y = kLight.y, z = kLight.z + 1.0;
    const double n = std::sqrt(x * x + y * y + z * z);
    return Light{x / n, y / n, z / n};
}();

// Pixels within this distance of an outline take the darkest shade.
constexpr double kRimWidth = 1.0;
constexpr int kDarkest = 7;

double cross(Point2 a, Point2 b) { return a.x * b.y - a.y * b.x; }
double dot(Point2 a, Point2 b) { return a.x * b.x + a.y * b.y; }

int clampShade(int shade, int limit) { return std::clamp(shade, 0, limit); }

}  // namespace

double length(Point2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

Point2 normalised(Point2 v)
{
    const double n = length(v);
    return n > 0 ? Point2{v.x / n, v.y / n} : Point2{0, 0};
}

LineHit nearestOnLine(const CentreLine& line, Point2 p)
{
    LineHit best;
    double walked = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Point2 a = line[i], b = line[i + 1];
        const Point2 ab = b - a;
        const double len = length(ab);
        if (len <= 0) continue;
        const Point2 t{ab.x / len, ab.y / len};
        // Projects p onto the segment and clamps to its ends, so a point beyond an end measures to
        // that end; zero-length segments were skipped so len is never a divisor of zero.
        const double s = std::clamp(dot(p - a, t), 0.0, len);
        const Point2 q = a + t * s;
        const double d = length(p - q);
        // Strict < keeps the earlier segment on a tie; a line with no usable segment returns the
        // default hit with infinite distance.
        if (d < best.distance) {
            best.distance = d;
            best.offset = cross(t, p - q) >= 0 ? d : -d;
            best.along = walked + s;
            best.tangent = t;
        }
        walked += len;
    }
    return best;
}

int shadeOfNormal(double nx, double ny, double nz)
{
    const double diffuse = std::max(0.0, nx * kLight.x + ny * kLight.y + nz * kLight.z);
    const double gloss = std::max(0.0, nx * kHalfway.x + ny * kHalfway.y + nz * kHalfway.z);
    // Example: a normal facing the viewer gives diffuse about 0.89 and gloss about 0.97, so
    // brightness is about 0.75 + 0.6 * 0.23 = 0.89 and the shade is floor(0.11 * 9 + 0.5) = 1. A
    // normal turned away gives 9, clamped to 6.
    const double brightness = 0.85 * diffuse + 0.6 * std::pow(gloss, 50.0);
    return clampShade(static_cast<int>(std::floor((1.0 - brightness) * 9.0 + 0.5)), kDarkest - 1);
}

std::vector<int> drawTubes(IndexedImage& image, const std::vector<Tube>& tubes)
{
    std::vector<int> owner(image.pixels.size(), -1);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Point2 p{x + 0.5, y + 0.5};
            int bestTube = -1;
            // The pixel goes to the tube it lies deepest in, measured as distance / radius.
            // Starting at 1.0 admits pixels exactly on the surface, and <= lets a later tube win a
            // tie. Every pixel is tested against every segment of every tube.
            double bestRatio = 1.0;
            LineHit bestHit;
            for (std::size_t i = 0; i < tubes.size(); ++i) {
                const LineHit hit = nearestOnLine(tubes[i].line, p);
                const double ratio = hit.distance / tubes[i].radius;
                if (ratio <= bestRatio) {
                    bestRatio = ratio;
                    bestTube = static_cast<int>(i);
                    bestHit = hit;
                }
            }
            if (bestTube < 0) continue;
            const Tube& tube = tubes[static_cast<std::size_t>(bestTube)];
            // u runs from -1 to 1 across the tube, and the normal (u * side, sqrt(1 - u * u))
            // shades it as a half cylinder.
            const double u = std::clamp(bestHit.offset / tube.radius, -1.0, 1.0);
            const Point2 side = perpendicular(bestHit.tangent);
            int shade = shadeOfNormal(u * side.x, u * side.y, std::sqrt(1.0 - u * u)) + tube.darken;
            if (bestHit.along >= tube.darkenFrom) shade += tube.darkenAfter;
            shade = clampShade(shade, kDarkest - 1);
            // With radius 6, a pixel 5.5 from the centre line is within kRimWidth of the surface
            // and takes shade 7 whatever its lighting.
            if (tube.outlined && tube.radius - bestHit.distance < kRimWidth) shade = kDarkest;
            image.set(x, y, static_cast<std::uint8_t>(tube.ramp + shade));
            // owner uses the same y * width + x order as pixels; pixels no tube covers stay -1.
            owner[static_cast<std::size_t>(y) * image.width + x] = bestTube;
        }
    return owner;
}

void drawTube(IndexedImage& image, const Tube& tube) { drawTubes(image, {tube}); }

void drawBall(IndexedImage& image, Point2 centre, double radius, int ramp, int darken)
{
    paint(image, [&](Point2 p, int, int) {
        const Point2 v = p - centre;
        const double d = length(v);
        if (d > radius) return -1;
        if (radius - d < kRimWidth) return ramp + kDarkest;
        const double nx = v.x / radius, ny = v.y / radius;
        // max(0, ...) keeps rounding near the edge from taking the square root of a small
        // negative.
        const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
        return ramp + clampShade(shadeOfNormal(nx, ny, nz) + darken, kDarkest - 1);
    });
}

void fillCircle(IndexedImage& image, Point2 centre, double radius, int colour)
{
    paint(image, [&](Point2 p, int, int) { return length(p - centre) <= radius ? colour : -1; });
}

void drawRing(IndexedImage& image, Point2 centre, double inner, double outer, int ramp, int darken)
{
    // Shades the ring as a torus section, with u at -1 on the inner edge and 1 on the outer.
    // Example: inner 3 and outer 5 give middle 4 and half 1, so only pixels with |d - 4| < 0.25
    // escape the 0.75-pixel rim band.
    const double middle = (inner + outer) / 2, half = (outer - inner) / 2;
    paint(image, [&](Point2 p, int, int) {
        const Point2 v = p - centre;
        const double d = length(v);
        // d <= 0 leaves out the exact centre, so the normal never divides by zero.
        if (d < inner || d > outer || d <= 0) return -1;
        if (half - std::abs(d - middle) < kRimWidth * 0.75) return ramp + kDarkest;
        const double u = (d - middle) / half;
        const double w = std::sqrt(std::max(0.0, 1.0 - u * u));
        return ramp + clampShade(shadeOfNormal(u * v.x / d, u * v.y / d, w) + darken, kDarkest - 1);
    });
}

void paint(IndexedImage& image, const std::function<int(Point2 centre, int x, int y)>& colourAt)
{
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const int colour = colourAt({x + 0.5, y + 0.5}, x, y);
            if (colour >= 0) image.set(x, y, static_cast<std::uint8_t>(colour));
        }
}

bool insidePolygon(const std::vector<Point2>& corners, Point2 p)
{
    bool inside = false;
    // Even-odd crossing test: j trails i so the closing edge from the last corner to the first is
    // tested. The first comparison rules out horizontal edges before dividing by b.y - a.y, and an
    // empty list never enters the loop and contains nothing.
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Point2 a = corners[i], b = corners[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

void fillPolygon(IndexedImage& image, const std::vector<Point2>& corners, int colour)
{
    paint(image, [&](Point2 p, int, int) { return insidePolygon(corners, p) ? colour : -1; });
}

void fillRect(IndexedImage& image, int x0, int y0, int x1, int y1, int colour)
{
    // Corners are inclusive and clipped to the image, so rectangles may reach outside it.
    for (int y = std::max(0, y0); y <= std::min(image.height - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(image.width - 1, x1); ++x)
            image.set(x, y, static_cast<std::uint8_t>(colour));
}

void drawPlate(IndexedImage& image, int x0, int y0, int x1, int y1, int ramp, int face)
{
    // The layered fills leave the outer bottom and right rows darkest, the top and left rows at
    // face - 2, an inner bottom and right row at face + 1, and the middle at face. With face 3
    // that is 7, 1, 4 and 3.
    fillRect(image, x0, y0, x1, y1, ramp + kDarkest);
    fillRect(image, x0, y0, x1 - 1, y1 - 1, ramp + std::max(0, face - 2));
    fillRect(image, x0 + 1, y0 + 1, x1 - 1, y1 - 1, ramp + std::min(kDarkest - 1, face + 1));
    fillRect(image, x0 + 1, y0 + 1, x1 - 2, y1 - 2, ramp + face);
}

void overlay(IndexedImage& to, const IndexedImage& from, int x, int y)
{
    for (int sy = 0; sy < from.height; ++sy)
        for (int sx = 0; sx < from.width; ++sx) {
            const std::uint8_t c = from.at(sx, sy);
            const int tx = x + sx, ty = y + sy;
            // Zero pixels of from are skipped as transparent, and pixels landing outside to are
            // dropped, so x and y may be negative.
            if (c != 0 && tx >= 0 && ty >= 0 && tx < to.width && ty < to.height) to.set(tx, ty, c);
        }
}

IndexedImage turnedClockwise(const IndexedImage& image)
{
    IndexedImage out(image.height, image.width);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) out.set(image.height - 1 - y, x, image.at(x, y));
    return out;
}

IndexedImage mirroredLeftRight(const IndexedImage& image)
{
    IndexedImage out(image.width, image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) out.set(image.width - 1 - x, y, image.at(x, y));
    return out;
}

IndexedImage mirroredTopBottom(const IndexedImage& image)
{
    IndexedImage out(image.width, image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) out.set(x, image.height - 1 - y, image.at(x, y));
    return out;
}

}  // namespace assetgen
