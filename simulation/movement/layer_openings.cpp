/*
 * Scans layers upward from 0, so when several layers open on `side` the lowest one is taken.
 */
#include "simulation/movement/layer_openings.h"

#include "level/tiles/tile_catalogue.h"

int FirstLayerOpening(const TileCatalogue& tiles, const LevelSquare& square, Direction side)
{
    for (int layer = 0; layer < kLayerCount; ++layer)
        if (tiles.Exits(square.layers[static_cast<std::size_t>(layer)].tile) & DirectionBit(side)) return layer;
    return kNoLayer;
}
