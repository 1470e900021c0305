#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "tools/assetgen/lib/indexed_image.h"

namespace assetgen {

// Drawing in continuous pixel coordinates for the tile pictures: (0, 0) is
// the top-left corner of a square and pixel (x, y) is sampled at its centre
// (x + 0.5, y + 0.5), so a pipe along y = 16 covers rows symmetric about the
// line between rows 15 and 16. Everything is shaded from one light above and
// to the left, into the 8 shades of a palette block (shade 0 lightest).

constexpr int kTileSize = 32;

// Half the width of every pipe: 12 pixels across.
constexpr double kPipeRadius = 6.0;

struct Point2 {
    double x = 0;
    double y = 0;
};
inline Point2 operator+(Point2 a, Point2 b) { return {a.x + b.x, a.y + b.y}; }
inline Point2 operator-(Point2 a, Point2 b) { return {a.x - b.x, a.y - b.y}; }
inline Point2 operator*(Point2 a, double k) { return {a.x * k, a.y * k}; }
double length(Point2 v);
Point2 normalised(Point2 v);
// Turned a quarter clockwise on screen (y grows downwards).
inline Point2 perpendicular(Point2 v) { return {-v.y, v.x}; }

using CentreLine = std::vector<Point2>;

// Where a point lies relative to a centre line.
struct LineHit {
    double distance = std::numeric_limits<double>::infinity();
    double offset = 0;  // signed distance, positive to the right of the direction of travel
    double along = 0;   // length along the line to the nearest point
    Point2 tangent{1, 0};
};
LineHit nearestOnLine(const CentreLine& line, Point2 p);

// Shade 0..7 of a surface with normal (nx, ny, nz) (nz towards the viewer).
int shadeOfNormal(double nx, double ny, double nz);

// One round pipe (or rod): a centre line, a radius and a palette block.
struct Tube {
    CentreLine line;
    double radius = kPipeRadius;
    int ramp = 88;
    int darken = 0;                                               // shades added everywhere
    double darkenFrom = std::numeric_limits<double>::infinity();  // along-length from which
    int darkenAfter = 0;                                          // these shades are added
    bool outlined = true;                                         // darkest shade on the rim
};

// Draws the tubes as one piece of plumbing: where they overlap, a pixel is
// shaded by the tube it lies deepest in, so junctions have no seams. Returns,
// per pixel, the index of that tube or -1.
std::vector<int> drawTubes(IndexedImage& image, const std::vector<Tube>& tubes);
void drawTube(IndexedImage& image, const Tube& tube);

// A ball shaded as a sphere, a flat disc, a ring shaded as a torus.
void drawBall(IndexedImage& image, Point2 centre, double radius, int ramp, int darken = 0);
void fillCircle(IndexedImage& image, Point2 centre, double radius, int colour);
void drawRing(IndexedImage& image, Point2 centre, double inner, double outer, int ramp, int darken = 0);

// Every pixel whose centre the test accepts gets the colour it returns
// (a negative colour leaves the pixel alone).
void paint(IndexedImage& image, const std::function<int(Point2 centre, int x, int y)>& colourAt);

// Filled convex or concave polygon (even-odd rule) in one colour.
void fillPolygon(IndexedImage& image, const std::vector<Point2>& corners, int colour);
bool insidePolygon(const std::vector<Point2>& corners, Point2 p);

// A rectangle with a raised bevel: light top and left edges, dark bottom
// and right, face in shade `face` of the block.
void drawPlate(IndexedImage& image, int x0, int y0, int x1, int y1, int ramp, int face);
void fillRect(IndexedImage& image, int x0, int y0, int x1, int y1, int colour);

// Copies the drawn (non-zero) pixels of `from` with its top-left at (x, y).
void overlay(IndexedImage& to, const IndexedImage& from, int x = 0, int y = 0);

// Pixel-exact turns and mirrors (for pictures drawn once and turned).
IndexedImage turnedClockwise(const IndexedImage& image);
IndexedImage mirroredLeftRight(const IndexedImage& image);
IndexedImage mirroredTopBottom(const IndexedImage& image);

}  // namespace assetgen
