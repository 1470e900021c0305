/*
 * Queries and checks on one LevelSquare. The layer searches scan the four layers by index and
 * return kNoLayer when none matches. The tile catalogue supplies each tile's exit mask, both for
 * the union of openings and for the layer rule. ObstacleAllowedOnSquare builds on TopmostLayer, so
 * an obstacle is judged only against the highest filled layer.
 */
#include "level/model/level_square.h"

#include "level/tiles/tile_catalogue.h"

void ClearSquare(LevelSquare& square)
{
    square.layers = {};
    square.corners = 0;
    square.obstacle = kNoObstacle;
    // -1 marks the square for the level drawing to repaint; the runtime words are left as they
    // were.
    square.redraw = -1;
}

bool SquareHoldsTile(const LevelSquare& square, TileIndex tile)
{
    for (const TileLayer& layer : square.layers)
        if (layer.tile == tile) return true;
    return false;
}

int TopmostLayer(const LevelSquare& square)
{
    // Counting down from layer 3 means a filled layer 2 wins over a filled layer 0, and empty
    // layers between them are skipped.
    for (int i = kLayerCount - 1; i >= 0; --i)
        if (square.layers[static_cast<std::size_t>(i)].tile != kEmptyTile) return i;
    return kNoLayer;
}

int FirstEmptyLayer(const LevelSquare& square)
{
    for (int i = 0; i < kLayerCount; ++i)
        if (square.layers[static_cast<std::size_t>(i)].tile == kEmptyTile) return i;
    return kNoLayer;
}

int FirstNonEmptyLayer(const LevelSquare& square)
{
    for (int i = 0; i < kLayerCount; ++i)
        if (square.layers[static_cast<std::size_t>(i)].tile != kEmptyTile) return i;
    return kNoLayer;
}

ExitMask SquareExits(const LevelSquare& square)
{
    ExitMask exits = 0;
    for (const TileLayer& layer : square.layers) exits |= Tiles().Exits(layer.tile);
    return exits;
}

bool SquareIsEmpty(const LevelSquare& square) { return TopmostLayer(square) == kNoLayer; }

bool LayerRulesAllow(const LevelSquare& square, int layer, TileIndex tile)
{
    if (layer < 0 || layer >= kLayerCount || !IsPlaceableTile(tile) || tile == kEmptyTile) return false;
    for (int i = 0; i < kLayerCount; ++i) {
        const TileIndex other = square.layers[static_cast<std::size_t>(i)].tile;
        if (i == layer || other == kEmptyTile) continue;
        // A monopolising tile on either side, or the same tile twice, refuses at once. Otherwise
        // two tiles clash only when their exit masks share a bit. For example, masks 0x30 and 0x20
        // overlap at DirRight.
        if (MonopolisesSquare(tile) || MonopolisesSquare(other) || other == tile) return false;
        if (Tiles().Exits(other) & Tiles().Exits(tile)) return false;
    }
    return true;
}

namespace {

// The straight pipe's line holds direction d.
bool LineContains(TileIndex straightPipe, Direction d)
{
    return IsStraightPipe(straightPipe) && (Tiles().Exits(straightPipe) & DirectionBit(d));
}

} // namespace

bool ObstacleAllowedOnSquare(const LevelSquare& square, ObstacleCode code)
{
    const int top = TopmostLayer(square);
    if (top == kNoLayer || !IsObstacle(code)) return false;
    const TileIndex tile = square.layers[static_cast<std::size_t>(top)].tile;
    if (IsArrow(code) || IsDuck(code)) return LineContains(tile, ObstacleDirection(code));
    if (IsSplitterArrow(code)) return tile == kSplitter;
    if (IsEggColour(code)) return IsUncolouredNest(tile);
    return IsStraightPipe(tile); // bomb, feed, superfowl, extra time, speed, keys
}
