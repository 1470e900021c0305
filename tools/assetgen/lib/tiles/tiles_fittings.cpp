/*
 * Shared pieces for the special tiles. openingsOf reads a tile's openings from the catalogue. The
 * other functions draw straight pipes, spokes, the box and its sockets with the path and tube
 * helpers. Callers lay these down first and then add their own details.
 */
#include "tools/assetgen/lib/tiles/tiles_fittings.h"

#include "tools/assetgen/lib/tiles/tiles_colours.h"
#include "tools/assetgen/lib/tiles/tiles_paths.h"

namespace assetgen {

using namespace tilecolour;

std::vector<Direction> openingsOf(const TileCatalogue& tiles, TileIndex tile)
{
    std::vector<Direction> openings;
    // Each direction bit of the exit mask is tested in order. The result is therefore sorted by
    // Direction, and empty for a tile with no exits.
    for (Direction d = 0; d < kDirectionCount; ++d)
        if (tiles.Exits(tile) & DirectionBit(d)) openings.push_back(d);
    return openings;
}

void drawPassThrough(IndexedImage& image, const TileCatalogue& tiles, TileIndex tile, int ramp)
{
    const std::vector<Direction> openings = openingsOf(tiles, tile);
    // Only the first two openings are used. at() throws if there are fewer than two.
    Tube tube{straightLine(openings.at(0), openings.at(1))};
    tube.ramp = ramp;
    drawTube(image, tube);
}

void drawSpokes(IndexedImage& image, const std::vector<Direction>& openings, int ramp)
{
    std::vector<Tube> tubes;
    for (Direction d : openings) {
        Tube tube{spokeLine(d)};
        tube.ramp = ramp;
        tubes.push_back(tube);
    }
    // All spokes go through a single drawTubes call, so where they overlap at the centre they
    // merge.
    drawTubes(image, tubes);
}

void drawBox(IndexedImage& image, int ramp, int face)
{
    drawPlate(image, 0, 0, kTileSize - 1, kTileSize - 1, ramp, face);
}

void drawPorts(IndexedImage& image, const std::vector<Direction>& openings)
{
    for (Direction d : openings) {
        const Point2 edge = edgePointOf(d);
        // The stub runs from 4 px outside the edge point to 3 px inside it. The 13 px socket bar
        // sits 3.5 px inside, across the stub's inner end.
        drawTube(image, Tube{{edge + outwardOf(d) * 4.0, edge - outwardOf(d) * 3.0}, kPipeRadius, kSteel});
        // The socket the pipe goes into.
        const Point2 across = perpendicular(outwardOf(d));
        const Point2 socket = edge - outwardOf(d) * 3.5;
        drawTube(image, Tube{{socket - across * 6.5, socket + across * 6.5}, 1.3, kSteel, 2});
    }
}

Point2 towards(Direction d, double distance) { return kSquareCentre + outwardOf(d) * distance; }

}  // namespace assetgen
