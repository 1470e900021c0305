/*
 * Helpers shared by the special-square behaviours. One moves a special tile into a chosen layer of
 * a LevelSquare; specialLayer then reads that tile back from layer 0 of a RunningSquare, so set-up
 * must have moved it there first. The sound helpers turn a square or an object into a position for
 * GameState::playSound. The path helpers compare or place an object's path using the GameState
 * tile catalogue.
 */
#include "simulation/squares/square_support.h"

#include <algorithm>

#include "level/tiles/pipe_paths.h"
#include "level/tiles/tile_catalogue.h"
#include "simulation/objects/game_state.h"
#include "simulation/movement/movement.h"
#include "simulation/sprites/sprite_animation.h"

bool moveSpecialLayer(LevelSquare& square, bool (*wanted)(TileIndex), int to)
{
    // Layers are scanned from 0 upward and only the first match is moved; any later layer holding
    // a wanted tile is left alone.
    for (int from = 0; from < kLayerCount; ++from) {
        TileLayer& layer = square.layers[static_cast<std::size_t>(from)];
        if (!wanted(layer.tile)) continue;
        if (from != to) {
            // The tile is copied into the target and its old layer is reset, so it sits in exactly
            // one layer. When it already sits in `to`, nothing moves but the result is still true.
            square.layers[static_cast<std::size_t>(to)] = layer;
            layer = TileLayer{};
        }
        return true;
    }
    return false;
}

TileLayer& specialLayer(RunningSquare& square) { return square.tiles->layers[0]; }

void playSoundAtSquare(const GameState& game, int slot, const RunningSquare& square)
{
    // Each square spans 32 units and +16 gives its centre: square (2, 3) sounds at (80, 112).
    game.playSound(slot, square.x * 32 + 16, square.y * 32 + 16);
}

void playSoundAtObject(const GameState& game, int slot, const GameObject& object)
{
    // Path point coordinates carry 16 fractional bits, and the shift drops them.
    game.playSound(slot, PathPointX(object) >> 16, PathPointY(object) >> 16);
}

bool isTurningBack(const GameState& game, const GameObject& object)
{
    // Turn-back paths occupy consecutive slots, one per direction, starting at
    // kFirstTurnBackPathSlot. The IsDirection test keeps a non-direction heading from indexing
    // that run.
    return IsDirection(object.heading) && object.path == game.tiles.Slot(kFirstTurnBackPathSlot + object.heading);
}

void sendTowards(GameState& game, GameObject& object, const RunningSquare& square, Direction exit)
{
    // The object's layer is clamped into the square's layers, so a layer of -1 reads layer 0 and
    // one past the end reads the last.
    const TileIndex tile = square.tiles->layers[static_cast<std::size_t>(std::clamp(object.layer, 0, kLayerCount - 1))].tile;
    // The path is chosen by the side opposite `exit`, from the entry of the tile in the object's
    // layer.
    placeOnPath(object, Opposite(exit), game.tiles.Entry(tile));
}
