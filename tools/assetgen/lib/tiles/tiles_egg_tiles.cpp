/*
 * Draws the egg tiles (nests, incubators and delays) and the extra pictures drawn over them. Each
 * function starts from an empty kTileSize image and adds layers: pipes from the fittings, rings,
 * fills and paint passes. A later layer covers an earlier one, and a paint callback returns -1
 * where it leaves a pixel alone. The incubator tile reuses drawIncubatorBox and adds ports.
 * drawDelay and drawDelayCatch both place things by holderOffset, so the catch lands over the
 * cradle.
 */
#include "tools/assetgen/lib/tiles/tiles_egg_tiles.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/lib/tiles/tiles_colours.h"
#include "tools/assetgen/lib/tiles/tiles_paths.h"
#include "tools/assetgen/lib/tiles/tiles_fittings.h"
#include "tools/assetgen/lib/value_noise.h"

namespace assetgen {

using namespace tilecolour;

namespace {

// The straw fills the ring between these radii. The nest's centre is then filled out to just past
// kNestInner.
constexpr double kNestInner = 4.5;
constexpr double kNestOuter = 10.5;

// Straw: the nest's ring shaded as a torus, broken up by short blades of
// lighter and darker straw running round it.
void drawStraw(IndexedImage& image)
{
    drawRing(image, kSquareCentre, kNestInner, kNestOuter, kKhaki);
    paint(image, [](Point2 p, int, int) {
        const Point2 v = p - kSquareCentre;
        const double r = length(v);
        // Blades stay 0.8 px inside both edges, so the ring's own shading still shows at its rims.
        if (r < kNestInner + 0.8 || r > kNestOuter - 0.8) return -1;
        // turn maps the angle to 0..1 around the ring. Hashing turn*26 against r*0.9 makes about
        // 26 cells round the ring and cells about 1.1 px deep. Adding r*0.35 makes the blades
        // slant. A hash above 0.72 gives a lighter blade, below 0.22 a darker one, and anything
        // else leaves the straw.
        const double turn = std::atan2(v.y, v.x) / (2 * 3.14159265358979) + 0.5;
        const double blade = hashUnit(static_cast<int>(turn * 26 + r * 0.35), static_cast<int>(r * 0.9), 0x5742);
        if (blade > 0.72) return kKhaki + 1;
        if (blade < 0.22) return kKhaki + 5;
        return -1;
    });
}

// An egg standing upright, shaded as a ball.
void drawEgg(IndexedImage& image, Point2 centre, double rx, double ry, int ramp)
{
    paint(image, [&](Point2 p, int, int) {
        const double dx = (p.x - centre.x) / rx, dy = (p.y - centre.y) / ry;
        // d is the squared normalised distance from the centre. Pixels with d above 1 are skipped,
        // and the band above 0.78 gets rim shade 7. Inside that, shadeOfNormal gets the sphere
        // normal (dx, dy, sqrt(1-d)), and its result is capped at 6 so only the rim uses 7.
        const double d = dx * dx + dy * dy;
        if (d > 1) return -1;
        if (d > 0.78) return ramp + 7;
        return ramp + std::min(6, shadeOfNormal(dx, dy, std::sqrt(1 - d)));
    });
}

Point2 holderOffset(TileIndex delay)
{
    // The table is indexed by tile - kFirstDelay, so only the four delay tiles may be passed. The
    // first delay puts its cradle at offset (0, 8) from the centre.
    static const Point2 kOffsets[4] = {{0, 8}, {8, 0}, {-8, 8}, {8, 8}};
    return kOffsets[delay - kFirstDelay];
}

}  // namespace

IndexedImage drawNest(const TileCatalogue& tiles, TileIndex tile)
{
    IndexedImage image(kTileSize, kTileSize);
    drawPassThrough(image, tiles, tile);
    const bool coloured = IsColouredNest(tile);
    // Only the uncoloured nest gets this outer band in the splitter block. The band runs from 9.5
    // to 12.1 px, and the straw drawn next covers its part inside 10.5.
    if (!coloured) drawRing(image, kSquareCentre, kNestOuter - 1.0, kNestOuter + 1.6, kSplitterBody);
    drawStraw(image);
    // The lining's radius overlaps the straw's inner edge by 0.6 px, and the eggs are drawn on top
    // of it.
    fillCircle(image, kSquareCentre, kNestInner + 0.6, (coloured ? kKeyGreen : kNestNeutral) + 5);
    if (coloured) {
        drawEgg(image, {16, 15.5}, 3.6, 4.6, kKeyGreen);
    } else {
        static const int kColours[4] = {kEggWallGreen, kEggWallRed, kEggWallBlue, kEggWallYellow};
        static const Point2 kPlaces[4] = {{13.5, 14.0}, {18.5, 14.0}, {13.5, 18.5}, {18.5, 18.5}};
        for (int i = 0; i < 4; ++i) drawEgg(image, kPlaces[i], 2.2, 2.7, kColours[i]);
    }
    return image;
}

IndexedImage drawIncubatorBox(bool duckMode, const TextPictureSet& icons)
{
    IndexedImage image(kTileSize, kTileSize);
    drawBox(image, kKeyGreen, 3);
    // The window the faces look out of: dark glass lit by the warm lamp inside.
    const Point2 window{13, 17};
    paint(image, [&](Point2 p, int, int) {
        // r is measured from a point 1.5 px above the window's centre, so the lamp's glow rings
        // (2.5, 4.5, 6.5) sit high in the glass. Beyond them, out to 8.6, the glass is dark, and
        // the steel ring from 8.4 frames it.
        const double r = length(p - window + Point2{0, 1.5});
        if (length(p - window) > 8.6) return -1;
        if (r < 2.5) return kPeach + 3;
        if (r < 4.5) return kPeach + 5;
        if (r < 6.5) return kPeach + 6;
        return kGreyDark + 6;
    });
    drawRing(image, window, 8.4, 10.4, kSteel);
    // A dark plate for the egg count and a slot for the fullness bar.
    drawPlate(image, 19, 0, 31, 7, kSteel, 6);
    drawPlate(image, 25, 7, 29, 25, kSteel, 6);
    // The head icon is overlaid last, at (2, 1), so it sits above the plates and the window.
    const IndexedImage& head = icons.image(duckMode ? "incubator-duck" : "incubator-chicken");
    overlay(image, head, 2, 1);
    return image;
}

IndexedImage drawIncubatorTile(const TileCatalogue& tiles, TileIndex tile, const TextPictureSet& icons)
{
    // The tile itself always uses the chicken-mode box.
    IndexedImage image = drawIncubatorBox(false, icons);
    drawPorts(image, openingsOf(tiles, tile));
    return image;
}

IndexedImage drawIncubatorOverlay()
{
    IndexedImage image(kTileSize, kTileSize);
    const Point2 window{13, 17};
    // Only the rim and three white glint pixels are repeated here, so faces drawn between the box
    // and this picture sit behind the glass edge.
    drawRing(image, window, 8.4, 10.4, kSteel);
    // Glints on the glass.
    for (const Point2 p : {Point2{8, 12}, Point2{9, 11}, Point2{10, 11}})
        image.set(static_cast<int>(p.x), static_cast<int>(p.y), static_cast<std::uint8_t>(kWhite));
    return image;
}

IndexedImage drawDelay(const TileCatalogue& tiles, TileIndex tile, const TextPictureSet& icons)
{
    IndexedImage image(kTileSize, kTileSize);
    const std::vector<Direction> openings = openingsOf(tiles, tile);
    const Point2 offset = holderOffset(tile);
    const Point2 holder = kSquareCentre + offset;
    // The pipe runs straight between the tile's first two openings. at() throws if the tile has
    // fewer than two.
    drawTube(image, Tube{straightLine(openings.at(0), openings.at(1))});
    // The cradle beside the pipe where a caught egg rests: a copper cup.
    drawRing(image, holder, 4.2, 6.8, kPeach);
    fillCircle(image, holder, 4.4, kGreyDark + 7);
    fillCircle(image, holder - normalised(offset) * 1.0, 2.2, kGreyDark + 5);
    const IndexedImage& glass = icons.image("hourglass");
    // The hourglass is centred 11 px from the centre, on the side away from the cradle.
    // Subtracting half its size, rounded, gives its top-left corner.
    const Point2 at = kSquareCentre - normalised(offset) * 11.0;
    overlay(image, glass, static_cast<int>(std::lround(at.x - glass.width / 2.0)),
            static_cast<int>(std::lround(at.y - glass.height / 2.0)));
    return image;
}

IndexedImage drawDelayCatch(TileIndex tile)
{
    IndexedImage image(kTileSize, kTileSize);
    const Point2 offset = holderOffset(tile);
    const Point2 across = perpendicular(normalised(offset));
    // The catch is a red bar 10 px long, across the offset direction, placed 0.62 of the way to
    // the cradle. For offset (0, 8) it is a horizontal bar 4.96 px below the centre.
    const Point2 at = kSquareCentre + offset * 0.62;
    drawTube(image, Tube{{at - across * 5.0, at + across * 5.0}, 1.5, kEggWallRed});
    return image;
}

}  // namespace assetgen
