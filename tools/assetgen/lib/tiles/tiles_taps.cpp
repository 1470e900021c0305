#include "tools/assetgen/lib/tiles/tiles_taps.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/lib/tiles/tiles_colours.h"
#include "tools/assetgen/lib/tiles/tiles_paths.h"
#include "tools/assetgen/lib/tiles/tiles_painter.h"

namespace assetgen {

using namespace tilecolour;

namespace {

// The taps are laid out for a feed from the left; a vertical one is the same
// layout turned a quarter clockwise (feed from the top), shaded in place so
// that the light still comes from the top left.
struct Layout {
    bool vertical = false;
    Point2 at(double x, double y) const { return vertical ? Point2{32 - y, x} : Point2{x, y}; }
    Point2 back(Point2 p) const { return vertical ? Point2{p.y, 32 - p.x} : p; }
    Point2 turn(Point2 v) const { return vertical ? Point2{-v.y, v.x} : v; }
};


// The valve both taps share: the pipe through a round brass body with a
// handwheel on a spindle.
IndexedImage drawValve(const Layout& l, int wheelRamp)
{
    IndexedImage image(kTileSize, kTileSize);
    drawTube(image, Tube{l.vertical ? straightLine(DirUp, DirDown) : straightLine(DirLeft, DirRight)});
    // Spindle and handwheel (seen edge on) above the body.
    drawTube(image, Tube{{l.at(16, 12), l.at(16, 4)}, 1.6, kSteel});
    drawTube(image, Tube{{l.at(9.5, 3.5), l.at(22.5, 3.5)}, 2.2, wheelRamp});
    drawBall(image, l.at(16, 3.5), 1.7, kSteel);
    paint(image, [&](Point2 p, int, int) {
        const Point2 q = l.back(p);
        const double dx = (q.x - 16) / 9.5, dy = (q.y - 17) / 8.5;
        const double d = dx * dx + dy * dy;
        if (d > 1) return -1;
        if (d > 0.82) return kPeach + 7;
        const Point2 n = l.turn({dx, dy});
        return kPeach + std::min(6, shadeOfNormal(n.x, n.y, std::sqrt(1 - d)) + 1);
    });
    for (double x : {6.0, 26.0}) drawTube(image, Tube{{l.at(x, 9.5), l.at(x, 22.5)}, 1.6, kSteel});
    return image;
}

}  // namespace

IndexedImage drawChickensTap(const TextPictureSet& icons)
{
    IndexedImage image = drawValve(Layout{false}, kEggWallRed);
    const IndexedImage& head = icons.image("tap-chicken");
    overlay(image, head, 16 - head.width / 2, 18 - head.height / 2);
    return image;
}

IndexedImage drawDucksEggsTap(const TextPictureSet& icons)
{
    IndexedImage image = drawValve(Layout{true}, kEggWallBlue);
    const IndexedImage& egg = icons.image("tap-duck-egg");
    overlay(image, egg, 15 - egg.width / 2, 16 - egg.height / 2);
    return image;
}

IndexedImage drawTapFeed(bool horizontal)
{
    const Layout l{!horizontal};
    IndexedImage image(kTileSize, kTileSize);
    drawTube(image, Tube{horizontal ? straightLine(DirLeft, DirRight) : straightLine(DirUp, DirDown)});
    // A bracket holding the pipe up.
    drawTube(image, Tube{{l.at(9, 8.5), l.at(9, 23.5)}, 1.5, kSteel, 1});
    return image;
}

}  // namespace assetgen
