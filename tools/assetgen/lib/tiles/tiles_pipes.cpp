/*
 * Draws the pipe pictures of the tile set into square indexed images of kTileSize. An ordinary
 * pipe follows the centre line between the first two exits the catalogue gives it. The reserved
 * pipe is a fixed straight length with a rod across each end. A corner overlay lays one crossing
 * diagonal pipe over each corner whose bit is set.
 */
#include "tools/assetgen/lib/tiles/tiles_pipes.h"

#include "tools/assetgen/lib/tiles/tiles_colours.h"
#include "tools/assetgen/lib/tiles/tiles_paths.h"

namespace assetgen {

using namespace tilecolour;

IndexedImage drawOrdinaryPipe(const TileCatalogue& tiles, TileIndex j)
{
    IndexedImage image(kTileSize, kTileSize);
    Direction openings[2] = {NoDirection, NoDirection};
    // Takes exits in direction order and stops at two; with fewer than two exits the unfilled slot
    // stays NoDirection, and any further exits are ignored.
    int found = 0;
    for (Direction d = 0; d < kDirectionCount && found < 2; ++d)
        if (tiles.Exits(j) & DirectionBit(d)) openings[found++] = d;
    drawTube(image, Tube{pipeCentreLine(tiles, openings[0], openings[1])});
    return image;
}

IndexedImage drawReservedPipe()
{
    IndexedImage image(kTileSize, kTileSize);
    drawTube(image, Tube{{{6, 16}, {26, 16}}});
    // Flanges: short rods across each end.
    for (double x : {5.0, 27.0}) drawTube(image, Tube{{{x, 8}, {x, 24}}, 2.2});
    return image;
}

IndexedImage drawCornerOverlay(int cornerFlags)
{
    IndexedImage image(kTileSize, kTileSize);
    std::vector<Tube> tubes;
    for (Direction corner = DirUpLeft; corner <= DirDownRight; ++corner) {
        // Only bits DirUpLeft to DirDownRight are tested, each as 1 << corner; any other bits of
        // cornerFlags are ignored.
        if (!(cornerFlags & (1 << corner))) continue;
        // The crossing pipe runs at right angles to this corner's own diagonal.
        const Point2 at = edgePointOf(corner);
        const Point2 across = perpendicular(outwardOf(corner));
        // The rod reaches 14 units either side of the corner's edge point, 28 in all.
        tubes.push_back(Tube{{at - across * 14.0, at + across * 14.0}});
    }
    drawTubes(image, tubes);
    return image;
}

}  // namespace assetgen
