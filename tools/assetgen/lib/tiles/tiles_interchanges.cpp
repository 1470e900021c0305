/*
 * Draws interchange tiles from the catalogue's routing. Each interchange is compared with its
 * partner, the tile index with the low bit flipped, to find the stem. Both routes from the stem
 * are traced as pipe centre lines. The shut branch is shaded darker from the point where it clears
 * the open one, and a flap is painted there. A NOCI tile lays the interchange part drawn this way
 * over an ordinary control pipe.
 */
#include "tools/assetgen/lib/tiles/tiles_interchanges.h"

#include <cmath>
#include <stdexcept>

#include "tools/assetgen/lib/tiles/tiles_colours.h"
#include "tools/assetgen/lib/tiles/tiles_paths.h"
#include "tools/assetgen/lib/tiles/tiles_pipes.h"

namespace assetgen {

using namespace tilecolour;

namespace {

// The stem is the one opening whose exit differs between the two states.
struct Routes {
    Direction stem = NoDirection;
    Direction open = NoDirection;
    Direction shut = NoDirection;
};

Routes routesOf(const TileCatalogue& tiles, TileIndex tile)
{
    // For example, tile 30 is compared with 31. The first entry direction whose exit differs gives
    // the stem, this tile's exit (open) and the partner's exit (shut). If no direction differs,
    // logic_error is thrown.
    const TileIndex other = tile ^ 1;
    for (Direction d = 0; d < kDirectionCount; ++d) {
        const Direction here = tiles.ExitOfEntry(tile, d), there = tiles.ExitOfEntry(other, d);
        if (here != there) return {d, here, there};
    }
    throw std::logic_error("interchange " + std::to_string(tile) + " has no stem");
}

// The flap sits where the shut branch has come clear of the open one.
double flapPosition(const CentreLine& shut, const CentreLine& open)
{
    // walked adds up arc length along the shut line and stops at the first point at least 1.05
    // pipe radii from the open line. If no point gets that far, the full length is returned.
    double walked = 0;
    for (std::size_t i = 1; i < shut.size(); ++i) {
        walked += length(shut[i] - shut[i - 1]);
        if (nearestOnLine(open, shut[i]).distance >= kPipeRadius * 1.05) return walked;
    }
    return walked;
}

constexpr double kFlapHalfThickness = 1.0;
constexpr int kShutDarkening = 2;

}  // namespace

IndexedImage drawInterchange(const TileCatalogue& tiles, TileIndex tile)
{
    const Routes routes = routesOf(tiles, tile);
    const CentreLine open = pipeCentreLine(tiles, routes.stem, routes.open);
    const CentreLine shut = pipeCentreLine(tiles, routes.stem, routes.shut);
    const double flap = flapPosition(shut, open);

    IndexedImage image(kTileSize, kTileSize);
    Tube shutTube{shut};
    shutTube.darkenFrom = flap;
    shutTube.darkenAfter = kShutDarkening;
    const std::vector<int> owner = drawTubes(image, {shutTube, Tube{open}});

    // The flap: a dark bar across the shut branch, lit on the side it faces.
    paint(image, [&](Point2 p, int x, int y) {
        // Only pixels whose owner entry is 0 are painted; 0 is shutTube's index in the list given
        // to drawTubes.
        if (owner[static_cast<std::size_t>(y) * kTileSize + x] != 0) return -1;
        const LineHit hit = nearestOnLine(shut, p);
        // from is the signed distance along the shut line from the flap. Within 1 px of it the bar
        // is dark, and the next pixel before it, towards the stem, is lit with shade 0.
        const double from = hit.along - flap;
        if (std::abs(from) <= kFlapHalfThickness) return kSteel + 7;
        if (from < 0 && from > -kFlapHalfThickness - 1.0) return kSteel + 0;
        return -1;
    });
    return image;
}

IndexedImage drawNociInterchange(const TileCatalogue& tiles, TileIndex tile)
{
    IndexedImage image = drawOrdinaryPipe(tiles, ControlPipeOf(tile));
    const IndexedImage part = drawInterchange(tiles, InterchangePartOf(tile));
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        if (part.pixels[i] != 0) image.pixels[i] = part.pixels[i];
    return image;
}

}  // namespace assetgen
