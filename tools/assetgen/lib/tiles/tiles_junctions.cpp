/*
 * Draws the splitter, dead end, exit and lock pictures, plus overlays for the splitter and the
 * dead end. The junction tiles first lay spokes to every opening the catalogue gives, then add
 * their body on top with rings, fills and paint passes. drawDeadEndOverlay is declared early
 * because drawDeadEnd also overlays it, so the tile and picture 169 show the same teeth.
 */
#include "tools/assetgen/lib/tiles/tiles_junctions.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/lib/tiles/tiles_colours.h"
#include "tools/assetgen/lib/tiles/tiles_paths.h"
#include "tools/assetgen/lib/tiles/tiles_fittings.h"

namespace assetgen {

IndexedImage drawDeadEndOverlay();

using namespace tilecolour;

namespace {

constexpr double kPi = 3.14159265358979;
// The arrow is 8 by 8 at (12, 12): its corners lie this far from the centre.
constexpr double kArrowReach = 5.8;

}  // namespace

IndexedImage drawSplitter(const TileCatalogue& tiles)
{
    IndexedImage image(kTileSize, kTileSize);
    drawSpokes(image, openingsOf(tiles, kSplitter));
    drawRing(image, kSquareCentre, kArrowReach, 10.5, kSplitterBody);
    // The dark middle reaches 0.2 px past the ring's inner edge, so no gap shows between them.
    fillCircle(image, kSquareCentre, kArrowReach + 0.2, kGreyDark + 7);
    return image;
}

IndexedImage drawSplitterOverlay()
{
    IndexedImage image(kTileSize, kTileSize);
    drawRing(image, kSquareCentre, kArrowReach, kArrowReach + 1.6, kSteel);
    return image;
}

IndexedImage drawDeadEnd(const TileCatalogue& tiles)
{
    IndexedImage image(kTileSize, kTileSize);
    drawSpokes(image, openingsOf(tiles, kDeadEnd));
    // A drain: an eight-sided plate with a pit full of teeth, taking
    // whatever comes in from any side.
    constexpr double kApothem = 11.5;
    paint(image, [](Point2 p, int, int) {
        const Point2 v = p - kSquareCentre;
        double reach = 0;
        Point2 face{0, 0};
        // reach is the largest projection of v on eight unit normals 45° apart, which gives an
        // octagon. face keeps the nearest side's normal for shading. For example, a point 10 px
        // right of the centre has reach 10 and depth 1.5, so it falls in the bevel band.
        for (int k = 0; k < 8; ++k) {
            const Point2 n{std::cos(k * kPi / 4), std::sin(k * kPi / 4)};
            const double along = v.x * n.x + v.y * n.y;
            if (along > reach) {
                reach = along;
                face = n;
            }
        }
        const double depth = kApothem - reach;
        if (depth < 0) return -1;
        if (depth < 1) return kSteel + 7;
        // Depth under 1 px is the dark edge. Depth under 2.2 px is the bevel: shade 1 on sides
        // whose normal has a negative x + y, shade 5 on the rest. Deeper pixels get a flat shade
        // 3.
        if (depth < 2.2) return kSteel + (face.x + face.y < 0 ? 1 : 5);
        return kSteel + 3;
    });
    paint(image, [](Point2 p, int, int) {
        const double r = length(p - kSquareCentre);
        // The pit has a radius of 7.2 px with a 1 px lip, and it is darker within 4.5 px.
        if (r > 7.2) return -1;
        if (r > 6.2) return kSteel + 1;
        return kGreyDark + (r < 4.5 ? 7 : 6);
    });
    overlay(image, drawDeadEndOverlay());
    return image;
}

IndexedImage drawDeadEndOverlay()
{
    IndexedImage image(kTileSize, kTileSize);
    // Eight teeth round the rim, pointing in.
    for (int k = 0; k < 8; ++k) {
        // Teeth sit half a step between the octagon's directions. Each is a triangle from a base
        // 7.2 px out to a tip 3.4 px from the centre. The second fill shades one half of it
        // darker.
        const double a = (k + 0.5) * kPi / 4;
        const Point2 out{std::cos(a), std::sin(a)};
        const Point2 side = perpendicular(out);
        const Point2 base = kSquareCentre + out * 7.2;
        fillPolygon(image, {base + side * 1.9, base - side * 1.9, kSquareCentre + out * 3.4}, kSteel + 1);
        fillPolygon(image, {base, base - side * 1.9, kSquareCentre + out * 3.4}, kSteel + 4);
    }
    return image;
}

IndexedImage drawExit(const TileCatalogue& tiles)
{
    IndexedImage image(kTileSize, kTileSize);
    drawSpokes(image, openingsOf(tiles, kExit));
    const Point2 centre{17, 16};
    // Chequered ring: alternate squares a few shades apart, shaded as a torus.
    IndexedImage ring(kTileSize, kTileSize);
    drawRing(ring, centre, 8.0, 14.0, kKeyGreen);
    paint(image, [&](Point2 p, int x, int y) {
        const int c = ring.at(x, y);
        if (c == 0) return -1;
        // Pixels in the ring's shade 7 are kept as they are. The rest alternate over 16 cells of
        // π/8: odd cells go two shades darker, capped at 6, and even cells one lighter, floored at
        // the ramp's start.
        if (c == kKeyGreen + 7) return c;
        const double a = std::atan2(p.y - centre.y, p.x - centre.x);
        const int cell = static_cast<int>(std::floor((a + kPi) / (kPi / 8)));
        return cell % 2 ? std::min(c + 2, kKeyGreen + 6) : std::max(c - 1, kKeyGreen);
    });
    // The doorway: dark, darker further in.
    paint(image, [&](Point2 p, int, int) {
        const double r = length(p - centre);
        if (r > 8.2) return -1;
        // The doorway's 8.2 px radius overlaps the ring's inner edge at 8.0.
        return r < 5 ? kBlack : kGreyDark + 7;
    });
    return image;
}

IndexedImage drawLock()
{
    IndexedImage image(kTileSize, kTileSize);
    // Shackle, then body with a keyhole.
    drawRing(image, {16, 12}, 3.2, 5.6, kSteel);
    // Clearing rows 12..13 to 0 removes the middle of the ring, leaving an arch. The legs then run
    // down to the plate, which starts at row 14 and covers the rest of the ring.
    fillRect(image, 8, 12, 24, 13, 0);
    for (double x : {11.6, 20.4}) drawTube(image, Tube{{{x, 12}, {x, 15}}, 1.2, kSteel});
    drawPlate(image, 8, 14, 24, 26, kKeyGreen, 2);
    fillCircle(image, {16, 18.5}, 1.6, kBlack);
    fillRect(image, 15, 19, 16, 22, kBlack);
    return image;
}

}  // namespace assetgen
