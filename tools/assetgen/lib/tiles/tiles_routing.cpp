/*
 * Draws the spacewarp, separator and counter tile pictures as indexed images on a kTileSize
 * square. Each starts from the tile's openings, looked up in the catalogue, and paints its device
 * over the pipes: a shaded whirl, a steel ball with coloured walls across the outputs, or a framed
 * screen. Colours are offsets into ramps from the shared tile colour set.
 */
#include "tools/assetgen/lib/tiles/tiles_routing.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/lib/tiles/tiles_colours.h"
#include "tools/assetgen/lib/tiles/tiles_paths.h"
#include "tools/assetgen/lib/tiles/tiles_fittings.h"

namespace assetgen {

using namespace tilecolour;

namespace {

// Walls sit further out on diagonal outputs so that neighbouring walls of a
// five-output separator do not touch.
double wallDistance(Direction d) { return (DirectionBit(d) & kDiagonalMask) ? 14.5 : 10.5; }

// Places the wall across the output's pipe. It is centred wallDistance from the square's centre
// along the output, 13.6 pixels long (6.8 each side of that point), and perpendicular to the
// output's outward direction.
void drawWall(IndexedImage& image, Direction output, int ramp)
{
    const Point2 at = towards(output, wallDistance(output));
    const Point2 across = perpendicular(outwardOf(output));
    drawTube(image, Tube{{at - across * 6.8, at + across * 6.8}, 2.1, ramp});
}

}  // namespace

IndexedImage drawSpacewarp(const TileCatalogue& tiles, TileIndex tile)
{
    IndexedImage image(kTileSize, kTileSize);
    drawSpokes(image, openingsOf(tiles, tile));
    // A whirl: two arms winding in towards a dark eye.
    paint(image, [](Point2 p, int, int) {
        // Returning -1 leaves a pixel as it is. Inside radius 10.5, both the rim band from 9.6
        // outward and the eye below 1.8 take ramp offset 7.
        const Point2 v = p - kSquareCentre;
        const double r = length(v);
        if (r > 10.5) return -1;
        if (r > 9.6) return kSpacewarp + 7;
        if (r < 1.8) return kSpacewarp + 7;
        // Doubling the angle gives two arms, and r * 0.75 twists them with distance. Before
        // clamping to 0..6, shade runs from 0.9 where arm is 1 to 6.1 where it is -1, plus r *
        // 0.12. Example: r 5 and arm 0 give lround(3.5 + 0.6) = 4.
        const double arm = std::cos(2 * std::atan2(v.y, v.x) + r * 0.75);
        const int shade = static_cast<int>(std::lround(3.5 - 2.6 * arm + r * 0.12));
        return kSpacewarp + std::clamp(shade, 0, 6);
    });
    return image;
}

IndexedImage drawSeparator(const TileCatalogue& tiles, TileIndex tile)
{
    IndexedImage image(kTileSize, kTileSize);
    const std::vector<Direction> openings = openingsOf(tiles, tile);
    drawSpokes(image, openings);
    drawBall(image, kSquareCentre, 7.0, kSteel);
    // tile % 8 gives the input direction. The walls are placed relative to the heading, the
    // opposite of the input, and to the two diagonals 45 degrees either side of it.
    const Direction input = tile % 8;
    const Direction heading = Opposite(input);
    const Direction acw45 = MapDirection(kTurnAnticlockwise, heading);
    const Direction cw45 = MapDirection(kTurnClockwise, heading);
    if (IsSeparator2(tile)) {
        drawWall(image, acw45, kFowlGate);
        drawWall(image, cw45, kEggGate);
    } else {
        drawWall(image, heading, kGreyDark - 4);
        drawWall(image, acw45, kEggWallRed);
        drawWall(image, cw45, kEggWallBlue);
        drawWall(image, MapDirection(kTurnAnticlockwise, acw45), kEggWallGreen);
        drawWall(image, MapDirection(kTurnClockwise, cw45), kEggWallYellow);
    }
    return image;
}

IndexedImage drawCounter(const TileCatalogue& tiles, TileIndex tile)
{
    IndexedImage image(kTileSize, kTileSize);
    drawBox(image, kKeyGreen, 3);
    // The screen, with a faint grid of unlit dots.
    fillRect(image, 2, 1, 29, 30, kSteel + 7);
    fillRect(image, 3, 2, 28, 29, kGreyDark + 7);
    paint(image, [](Point2, int x, int y) {
        // Dots fall on even x and odd y inside the screen, one on every other pixel each way;
        // returning -1 leaves the rest of the screen dark.
        if (x < 4 || x > 27 || y < 2 || y > 29) return -1;
        return (x % 2 == 0 && y % 2 == 1) ? kGreyDark + 6 : -1;
    });
    // The ports are drawn last, so the pipe ends lie over the frame.
    drawPorts(image, openingsOf(tiles, tile));
    return image;
}

}  // namespace assetgen
