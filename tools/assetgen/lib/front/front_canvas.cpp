/*
 * A Canvas keeps a material and a tone for each pixel in two row-major arrays, and put clips to
 * the canvas and clamps the tone to 0..1. The shape fillers test each pixel centre and pass a
 * ShapePoint, carrying a dome-like normal, to a Shader that returns the tone. addOutline and
 * darkenRim judge against a copy taken first, so the pixels they change do not feed their own
 * test. render then maps each material's tone onto that material's palette ramp, using a 4x4
 * ordered dither.
 */
#include "tools/assetgen/lib/front/front_canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace assetgen {

// Every pixel starts as Material::None with tone 0, so a new canvas is fully transparent.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height), material_(static_cast<std::size_t>(width) * height, Material::None),
      tone_(static_cast<std::size_t>(width) * height, 0.0f)
{
}

void Canvas::put(int x, int y, Material m, double tone)
{
    // Because put clips, shapes may run past the edges without any check by the caller.
    if (!inside(x, y)) return;
    material_[index(x, y)] = m;
    tone_[index(x, y)] = static_cast<float>(std::clamp(tone, 0.0, 1.0));
}

// Only the material is reset; the old tone stays in place.
void Canvas::clear(int x, int y)
{
    if (inside(x, y)) material_[index(x, y)] = Material::None;
}

void Canvas::setTone(int x, int y, double tone)
{
    if (inside(x, y)) tone_[index(x, y)] = static_cast<float>(std::clamp(tone, 0.0, 1.0));
}

// This is the dot product of the normal with a fixed light, and it is not clamped here. At the
// dome's middle (0,0,1) it gives base+0.6*contrast; for example, lit(0.6,0.5) gives 0.9 there.
double litTone(const ShapePoint& p, double base, double contrast)
{
    // Light from the upper left and somewhat in front.
    constexpr double lx = -0.50, ly = -0.62, lz = 0.60;
    const double d = p.nx * lx + p.ny * ly + p.nz * lz;
    return base + contrast * d;
}

Shader lit(double base, double contrast)
{
    // The lambda captures base and contrast by value, so the shader can outlive the call.
    return [=](const ShapePoint& p) { return litTone(p, base, contrast); };
}

Shader flat(double tone)
{
    return [=](const ShapePoint&) { return tone; };
}

void fillEllipse(Canvas& c, double cx, double cy, double rx, double ry, double angle, Material m, const Shader& shade)
{
    // The scan covers a square of half-side max(rx,ry)+1 around the centre, which holds the
    // ellipse at any angle.
    const double r = std::max(rx, ry) + 1;
    const double ca = std::cos(angle), sa = std::sin(angle);
    for (int y = static_cast<int>(std::floor(cy - r)); y <= static_cast<int>(std::ceil(cy + r)); ++y)
        for (int x = static_cast<int>(std::floor(cx - r)); x <= static_cast<int>(std::ceil(cx + r)); ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            // Into the ellipse's own axes.
            const double u = (dx * ca + dy * sa) / rx, v = (-dx * sa + dy * ca) / ry;
            const double d2 = u * u + v * v;
            if (d2 > 1.0) continue;
            // Back to screen axes for the normal.
            const double nx = u * ca - v * sa, ny = u * sa + v * ca;
            c.put(x, y, m, shade({x + 0.5, y + 0.5, nx, ny, std::sqrt(std::max(0.0, 1.0 - d2))}));
        }
}

void fillPolygon(Canvas& c, const std::vector<std::array<double, 2>>& pts, Material m, const Shader& shade)
{
    // With fewer than three points nothing is drawn.
    if (pts.size() < 3) return;
    double minX = pts[0][0], maxX = minX, minY = pts[0][1], maxY = minY, mx = 0, my = 0;
    for (const auto& p : pts) {
        minX = std::min(minX, p[0]), maxX = std::max(maxX, p[0]);
        minY = std::min(minY, p[1]), maxY = std::max(maxY, p[1]);
        mx += p[0], my += p[1];
    }
    // mx,my is the mean of the vertices, and hx,hy are the half extents, at least 1; these turn
    // the distance from the mean into a normal.
    mx /= pts.size(), my /= pts.size();
    const double hx = std::max(1.0, (maxX - minX) / 2), hy = std::max(1.0, (maxY - minY) / 2);
    for (int y = static_cast<int>(std::floor(minY)); y <= static_cast<int>(std::ceil(maxY)); ++y)
        for (int x = static_cast<int>(std::floor(minX)); x <= static_cast<int>(std::ceil(maxX)); ++x) {
            const double px = x + 0.5, py = y + 0.5;
            bool in = false;
            // The even-odd crossing test pairs each vertex i with the one before it (j). It flips
            // in for every edge that crosses the pixel's row to the right of the pixel. Horizontal
            // edges fail the first condition, so the division never sees b[1]==a[1].
            for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                const auto& a = pts[i];
                const auto& b = pts[j];
                if ((a[1] > py) != (b[1] > py) && px < (b[0] - a[0]) * (py - a[1]) / (b[1] - a[1]) + a[0]) in = !in;
            }
            if (!in) continue;
            const double nx = std::clamp((px - mx) / hx, -1.0, 1.0), ny = std::clamp((py - my) / hy, -1.0, 1.0);
            const double nz = std::sqrt(std::max(0.0, 1.0 - std::min(1.0, nx * nx + ny * ny)));
            // The normal's x and y are scaled by 0.7 and nz is kept at 0.5 or more, so polygons
            // shade more gently than ellipses.
            c.put(x, y, m, shade({px, py, nx * 0.7, ny * 0.7, std::max(nz, 0.5)}));
        }
}

void fillRect(Canvas& c, int x0, int y0, int x1, int y1, Material m, const Shader& shade)
{
    // The bounds are inclusive: x0=0 and x1=9 give cx=5 and hx=5. The normals are halved and nz is
    // fixed at 0.8, so rectangles stay nearly flat.
    const double cx = (x0 + x1 + 1) / 2.0, cy = (y0 + y1 + 1) / 2.0;
    const double hx = std::max(1.0, (x1 - x0 + 1) / 2.0), hy = std::max(1.0, (y1 - y0 + 1) / 2.0);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double nx = (x + 0.5 - cx) / hx, ny = (y + 0.5 - cy) / hy;
            c.put(x, y, m, shade({x + 0.5, y + 0.5, nx * 0.5, ny * 0.5, 0.8}));
        }
}

void strokeLine(Canvas& c, double x0, double y0, double x1, double y1, double radius, Material m,
                const Shader& shade)
{
    const double len = std::hypot(x1 - x0, y1 - y0);
    // Two discs are stamped per pixel of length, so a 10-pixel line stamps 21 discs and the stroke
    // has no gaps. A zero-length line still stamps a disc at its start.
    const int steps = std::max(1, static_cast<int>(std::ceil(len * 2)));
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        fillEllipse(c, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, radius, radius, 0, m, shade);
    }
}

void strokeCurve(Canvas& c, double x0, double y0, double cxp, double cyp, double x1, double y1, double radius,
                 Material m, const Shader& shade)
{
    // The length of the control polygon is at least the curve's length, so the stamps are no
    // sparser than in strokeLine. Each point comes from the quadratic Bezier formula with s=1-t.
    const double len = std::hypot(cxp - x0, cyp - y0) + std::hypot(x1 - cxp, y1 - cyp);
    const int steps = std::max(1, static_cast<int>(std::ceil(len * 2)));
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps, s = 1 - t;
        fillEllipse(c, s * s * x0 + 2 * s * t * cxp + t * t * x1, s * s * y0 + 2 * s * t * cyp + t * t * y1, radius,
                    radius, 0, m, shade);
    }
}

// Unpainted pixels of from are skipped, and put clips whatever lands outside to.
void drawOver(Canvas& to, const Canvas& from, int x, int y)
{
    for (int sy = 0; sy < from.height(); ++sy)
        for (int sx = 0; sx < from.width(); ++sx)
            if (from.material(sx, sy) != Material::None) to.put(x + sx, y + sy, from.material(sx, sy), from.tone(sx, sy));
}

Canvas mirrored(const Canvas& c)
{
    Canvas out(c.width(), c.height());
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.material(x, y) != Material::None) out.put(c.width() - 1 - x, y, c.material(x, y), c.tone(x, y));
    return out;
}

void addOutline(Canvas& c, Material m, double tone)
{
    // Judging against the copy keeps the outline one pixel thick; otherwise pixels painted earlier
    // in the scan would count as opaque.
    const Canvas before = c;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (!before.opaque(x, y) && (before.opaque(x - 1, y) || before.opaque(x + 1, y) ||
                                         before.opaque(x, y - 1) || before.opaque(x, y + 1)))
                c.put(x, y, m, tone);
}

void darkenRim(Canvas& c, double amount)
{
    // Outline pixels are left as they are. setTone clamps, so darkening a tone below 0 stops at 0.
    const Canvas before = c;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (before.opaque(x, y) && before.material(x, y) != Material::Outline &&
                (!before.opaque(x - 1, y) || !before.opaque(x + 1, y) || !before.opaque(x, y - 1) ||
                 !before.opaque(x, y + 1)))
                c.setTone(x, y, before.tone(x, y) - amount);
}

IndexedImage render(const Canvas& c, const MaterialRamps& ramps)
{
    // With the threshold scaled by 0.9, the dither offset runs from about -0.42 to +0.42. Example
    // with a ramp of 5 and tone 0.625: 2.5+0.5=3.0, so pixels with a negative threshold floor to
    // level 2 and the rest to level 3, an even mix. Tone 0.5 stays at level 2 everywhere.
    static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    IndexedImage out(c.width(), c.height());
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const Material m = c.material(x, y);
            if (m == Material::None) continue;
            const auto& ramp = ramps[static_cast<int>(m)];
            // A material without a ramp throws instead of indexing an empty ramp.
            if (ramp.empty()) throw std::logic_error("a picture uses a material its palette lacks");
            const int n = static_cast<int>(ramp.size());
            const double threshold = (kBayer[y & 3][x & 3] + 0.5) / 16.0 - 0.5;
            const int level = static_cast<int>(std::floor(c.tone(x, y) * (n - 1) + 0.5 + threshold * 0.9));
            out.set(x, y, ramp[static_cast<std::size_t>(std::clamp(level, 0, n - 1))]);
        }
    return out;
}

}  // namespace assetgen
