/*
 * Turns each duck obstacle into a duck object at level start, square by square, and counts each
 * duck it creates on the duck side.
 */
#include "simulation/run/level_ducks.h"

#include "level/tiles/tile_catalogue.h"
#include "simulation/objects/game_state.h"
#include "simulation/sprites/sprite_pool.h"

namespace {

constexpr std::uint32_t kHalfway = 64;

} // namespace

void placeLevelDucks(GameState& game)
{
    for (RunningSquare& square : game.squares) {
        LevelSquare& tiles = *square.tiles;
        if (!IsDuck(tiles.obstacle)) continue;
        const int layer = TopmostLayer(tiles);
        if (layer == kNoLayer) continue;
        const TileEntry& tile = game.tiles.Entry(tiles.layers[static_cast<std::size_t>(layer)].tile);
        // The path that leaves in direction d starts at the other end of d.
        const Direction d = ObstacleDirection(tiles.obstacle);
        // The entry is looked up as the one whose exit is d; when no path on the tile leaves in d,
        // it is not a direction and the obstacle stays.
        const Direction entry = tile.exitOfEntry[static_cast<std::size_t>(d)];
        if (!IsDirection(entry)) continue;
        GameObject* duck = createObject(game, kDuck, square.x, square.y, layer, tile, entry, kHalfway);
        // A full pool leaves both the obstacle and the counter unchanged.
        if (!duck) continue;
        duck->currentSquare = &square;
        counterIncrement(game.counters, DuckSide, kFowlInCirculation);
        // Only once the duck exists is the obstacle cleared and the square marked for redrawing.
        tiles.obstacle = kNoObstacle;
        tiles.redraw = -1;
        square.dirty = true;
    }
}
