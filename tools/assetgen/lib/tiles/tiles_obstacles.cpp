/*
 * Draws the obstacle pictures, objects 189..219. Arrows and splitter arrows share one routine: it
 * places a polygon given along and across the direction of travel, shades it three ways towards
 * the top left and rings it with a one-pixel edge. Four pickups are built from painter primitives.
 * The superfowl, key, egg colour and ducks come from the text picture set, with three duck facings
 * made by mirroring.
 */
#include "tools/assetgen/lib/tiles/tiles_obstacles.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "tools/assetgen/lib/tiles/tiles_colours.h"
#include "tools/assetgen/lib/tiles/tiles_layout.h"
#include "tools/assetgen/lib/tiles/tiles_painter.h"

namespace assetgen {

using namespace tilecolour;

namespace {

// An arrow pointing right in (along, across) units, turned to point in d.
IndexedImage drawArrowShape(Direction d, int size, const std::vector<Point2>& shape, int fill, int edge)
{
    // Normalising the step gives every direction the same unit length, so diagonal arrows are not
    // stretched.
    const DirectionStep step = StepOf(d);
    const Point2 forward = normalised({static_cast<double>(step.dx), static_cast<double>(step.dy)});
    const Point2 side = perpendicular(forward);
    const Point2 centre{size / 2.0, size / 2.0};
    std::vector<Point2> corners;
    // A shape point (along, across) lands at centre + along * forward + across * side, so one list
    // serves all eight directions.
    for (const Point2& p : shape) corners.push_back(centre + forward * p.x + side * p.y);
    IndexedImage image(size, size);
    paint(image, [&](Point2 p, int, int) {
        if (!insidePolygon(corners, p)) return -1;
        // Lit on the side towards the top left.
        const Point2 v = p - centre;
        // v.x + v.y grows towards the bottom right: above 1.5 takes fill + 2, below -2.5 takes
        // fill, and anything between takes fill + 1.
        return fill + ((v.x + v.y) > 1.5 ? 2 : (v.x + v.y) < -2.5 ? 0 : 1);
    });
    IndexedImage outlined = image;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Only unpainted pixels can become edge, and neighbours are read from image rather
            // than outlined, so the edge stays one pixel wide instead of growing off edge pixels
            // set earlier in the loop.
            if (image.at(x, y) != 0) continue;
            const bool touches = (x > 0 && image.at(x - 1, y)) || (x + 1 < size && image.at(x + 1, y)) ||
                                 (y > 0 && image.at(x, y - 1)) || (y + 1 < size && image.at(x, y + 1));
            if (touches) outlined.set(x, y, static_cast<std::uint8_t>(edge));
        }
    return outlined;
}

}  // namespace

IndexedImage drawArrow(Direction d)
{
    // Tail at -6 and tip at 6.4 along the arrow, with a shaft 3.8 and a head 11.2 across, about
    // the centre (8, 8).
    static const std::vector<Point2> kShape = {{-6, -1.9}, {0.2, -1.9}, {0.2, -5.6}, {6.4, 0},
                                               {0.2, 5.6}, {0.2, 1.9},  {-6, 1.9}};
    return drawArrowShape(d, 16, kShape, 56, kBlack);
}

IndexedImage drawSplitterArrow(Direction d)
{
    // Tail -3.3, tip 3.3, shaft 2.2 and head 6.6 across, about the centre (4, 4) of the 8-pixel
    // picture.
    static const std::vector<Point2> kShape = {{-3.3, -1.1}, {0, -1.1}, {0, -3.3}, {3.3, 0},
                                               {0, 3.3},     {0, 1.1},  {-3.3, 1.1}};
    return drawArrowShape(d, 8, kShape, kSplitterArrow, kBlack);
}

namespace {

constexpr double kPi = 3.14159265358979;
constexpr int kOutline = 142;

// A black round bomb with a lit fuse.
IndexedImage drawBomb()
{
    IndexedImage image(12, 12);
    // Later calls overwrite earlier pixels: the fuse block covers part of the ball, then single
    // pixels over and beyond it make the spark.
    drawBall(image, {5.5, 7.0}, 4.8, kGreyDark);
    fillRect(image, 8, 2, 9, 3, kGreyDark + 3);
    image.set(8, 2, kOutline);
    image.set(10, 1, static_cast<std::uint8_t>(kKhaki + 2));
    image.set(11, 0, kYellow);
    image.set(10, 0, kOrangeBright);
    image.set(11, 1, kOrangeBright);
    return image;
}

// The radiation sign: three black blades on a yellow disc.
IndexedImage drawRadioactiveFeed()
{
    IndexedImage image(12, 12);
    const Point2 c{6, 6};
    paint(image, [&](Point2 p, int, int) {
        const Point2 v = p - c;
        const double r = length(v);
        // Beyond radius 6 nothing is drawn; 5.1..6 is the black rim and under 1.3 the black hub.
        if (r > 6.0) return -1;
        if (r > 5.1) return kBlack;
        if (r < 1.3) return kBlack;
        const double a = std::atan2(v.y, v.x) * 180 / kPi;
        // Blades point at 90, 210 and -30 degrees of atan2 with y growing downwards. Each is 60
        // degrees wide and starts at radius 2, leaving a yellow ring around the hub.
        for (double blade : {90.0, 210.0, -30.0}) {
            // The angle difference is folded into 0..180: for a = -150 and blade 210 it is 360,
            // fmod gives 0, and the pixel is on the blade.
            double off = std::fmod(std::abs(a - blade), 360.0);
            if (off > 180) off = 360 - off;
            if (r > 2.0 && off < 30) return kBlack;
        }
        return 56 + (v.x + v.y < 0 ? 1 : 2);
    });
    return image;
}

// A clock face with a green plus: more time.
IndexedImage drawExtraTime()
{
    IndexedImage image(12, 12);
    drawBall(image, {5.5, 6.5}, 5.4, kGreyLight);
    // Two hands without outline, from the centre up to (5.5, 3) and right to (8, 6.5); a
    // darkenFrom of 1e9 never comes into play.
    drawTube(image, Tube{{{5.5, 6.5}, {5.5, 3.0}}, 0.6, kBlack, 0, 1e9, 0, false});
    drawTube(image, Tube{{{5.5, 6.5}, {8.0, 6.5}}, 0.6, kBlack, 0, 1e9, 0, false});
    // Two overlapping rectangles make a plus-shaped block at the top right, with fillRect clipping
    // the 12 to 11; five pixels of colour 13 then draw the plus inside it.
    fillRect(image, 9, 0, 11, 4, kOutline);
    fillRect(image, 8, 1, 12, 3, kOutline);
    image.set(10, 1, 13);
    image.set(10, 2, 13);
    image.set(10, 3, 13);
    image.set(9, 2, 13);
    image.set(11, 2, 13);
    return image;
}

// Two chevrons: faster.
IndexedImage drawSpeed()
{
    IndexedImage image(12, 12);
    // Each chevron is a notched arrowhead 5.5 pixels deep; the second starts 5 pixels right of the
    // first.
    for (double x : {1.0, 6.0})
        fillPolygon(image, {{x, 1.5}, {x + 5.5, 6.0}, {x, 10.5}, {x, 7.6}, {x + 2.2, 6.0}, {x, 4.4}}, 5);
    IndexedImage out = image;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            if (image.at(x, y)) continue;
            const bool touches = (x > 0 && image.at(x - 1, y)) || (x < 11 && image.at(x + 1, y)) ||
                                 (y > 0 && image.at(x, y - 1)) || (y < 11 && image.at(x, y + 1));
            if (touches) out.set(x, y, kOutline);
        }
    return out;
}

}  // namespace

IndexedImage drawPickup(int object, const TextPictureSet& icons)
{
    // Only 205..211 are handled here; any other number throws out_of_range.
    switch (object) {
    case kBombPicture: return drawBomb();
    case kRadioactiveFeedPicture: return drawRadioactiveFeed();
    case kSuperfowlPicture: return icons.image("superfowl");
    case kExtraTimePicture: return drawExtraTime();
    case kSpeedPicture: return drawSpeed();
    case kKeyPicture: return icons.image("key");
    case kEggColourPicture: return icons.image("egg-colour");
    }
    throw std::out_of_range("no pickup picture " + std::to_string(object));
}

IndexedImage drawDuck(Direction d, const TextPictureSet& icons)
{
    // Drawn facing right, down-right, down, up-right and up; the rest mirrored.
    switch (d) {
    case DirRight: return icons.image("duck-r");
    case DirDownRight: return icons.image("duck-dr");
    case DirDown: return icons.image("duck-d");
    case DirUpRight: return icons.image("duck-ur");
    case DirUp: return icons.image("duck-u");
    // Left-facing ducks are the right-facing pictures flipped left to right; a value outside the
    // eight directions reaches the throw.
    case DirLeft: return mirroredLeftRight(icons.image("duck-r"));
    case DirDownLeft: return mirroredLeftRight(icons.image("duck-dr"));
    case DirUpLeft: return mirroredLeftRight(icons.image("duck-ur"));
    }
    throw std::out_of_range("no duck facing " + std::to_string(d));
}

}  // namespace assetgen
