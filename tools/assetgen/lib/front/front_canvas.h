#pragma once

// A picture painted as material and tone (0 dark .. 1 light) per pixel, turned
// into palette entries at the end with ordered dithering along the material's
// ramp. Shapes are tested at pixel centres, so edges stay crisp pixel art.

#include <array>
#include <functional>
#include <vector>

#include "tools/assetgen/lib/front/front_palettes.h"
#include "tools/assetgen/lib/indexed_image.h"

namespace assetgen {

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Material material(int x, int y) const { return material_[index(x, y)]; }
    double tone(int x, int y) const { return tone_[index(x, y)]; }
    bool opaque(int x, int y) const { return inside(x, y) && material(x, y) != Material::None; }

    // Clipped; tone is clamped to 0..1.
    void put(int x, int y, Material m, double tone);
    void clear(int x, int y);
    void setTone(int x, int y, double tone);

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    int width_ = 0;
    int height_ = 0;
    std::vector<Material> material_;
    std::vector<float> tone_;
};

// Where a shape is hit: the pixel centre and the surface normal of the shape
// seen as a dome (nz = 1 in the middle, 0 at the rim).
struct ShapePoint {
    double x, y;
    double nx, ny, nz;
};
using Shader = std::function<double(const ShapePoint&)>;

// Light from the upper left, in front: the tone of a dome at that point.
double litTone(const ShapePoint& p, double base, double contrast);
Shader lit(double base, double contrast);
Shader flat(double tone);

// An ellipse turned by angle (radians, clockwise on screen).
void fillEllipse(Canvas& c, double cx, double cy, double rx, double ry, double angle, Material m,
                 const Shader& shade);
// A polygon (even-odd rule); the normal points away from its centroid.
void fillPolygon(Canvas& c, const std::vector<std::array<double, 2>>& points, Material m, const Shader& shade);
void fillRect(Canvas& c, int x0, int y0, int x1, int y1, Material m, const Shader& shade);  // inclusive
// A line of round pen strokes.
void strokeLine(Canvas& c, double x0, double y0, double x1, double y1, double radius, Material m,
                const Shader& shade);
// A quadratic curve through the control point.
void strokeCurve(Canvas& c, double x0, double y0, double cxp, double cyp, double x1, double y1, double radius,
                 Material m, const Shader& shade);

// The opaque pixels of `from` over `to` with its top-left at (x, y).
void drawOver(Canvas& to, const Canvas& from, int x, int y);
Canvas mirrored(const Canvas& c);
// Paints every transparent pixel next to (4-neighbour) an opaque one.
void addOutline(Canvas& c, Material m = Material::Outline, double tone = 0.0);
// Darkens the opaque pixels on the rim of the picture by amount.
void darkenRim(Canvas& c, double amount);

// Turns the canvas into palette entries (0 where nothing is painted).
IndexedImage render(const Canvas& c, const MaterialRamps& ramps);

}  // namespace assetgen
