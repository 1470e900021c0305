/*
 * Moves an object across a square edge once it has reached the end of its path.
 * crossIntoNextSquare finds the neighbour in the heading's direction and the first layer there
 * that opens towards the object. With no such layer, ComeBack replays the object's own tile from
 * the side it left by. Otherwise the neighbour's path is used, unless TurnsBack or a missing path
 * forces the turn-back path for the entry side. StartPath places the object and that square's
 * enter handler runs.
 */
#include "simulation/squares/square_crossing.h"

#include "level/tiles/tile_catalogue.h"
#include "simulation/objects/game_state.h"
#include "simulation/movement/layer_openings.h"
#include "simulation/sprites/sprite_animation.h"
#include "simulation/squares/square_behaviour.h"

namespace {

// Whether the square refuses the object at `entry`: an arrow pointing at the entry side, any tap,
// an incubator for fowl, or an exit for eggs and ducks, or when game.exitLocked reports its
// TileType locked.
bool TurnsBack(const GameState& game, const GameObject& object, const LevelSquare& square, const TileLayer& layer,
               Direction entry)
{
    const ObjectKind kind = object.kind;
    const TileIndex t = layer.tile;
    if (IsArrow(square.obstacle) && ObstacleDirection(square.obstacle) == entry) return true;
    if (IsTap(t)) return true;
    if (IsIncubator(t) && IsFowl(kind)) return true;
    if (t != kExit) return false;
    if (IsEgg(kind) || IsDuckSpecies(kind)) return true;
    return game.exitLocked(layer.type);
}

// Starts the object on `path` in square (x, y), snapped to the path's first point.
void StartPath(GameObject& object, RunningSquare& square, PipePath path, Direction heading)
{
    object.squareX = static_cast<std::uint32_t>(square.x);
    object.squareY = static_cast<std::uint32_t>(square.y);
    object.path = path;
    object.heading = heading;
    object.pathStep = 0;
    // Positions are 16.16 fixed point: square x 3 starts at 3*32*65536, to which the path's first
    // point is added and the hotspot taken off.
    object.x = (square.x * 32) * 65536 + path[0].x - HotspotX(object);
    object.y = (square.y * 32) * 65536 + path[0].y - HotspotY(object);
    RefreshPixels(object);
    object.currentSquare = &square;
}

PipePath TurnBackPath(const GameState& game, Direction entry) { return game.tiles.Slot(kFirstTurnBackPathSlot + entry); }

// A path end that faces the grid's edge or a square without a matching
// opening: the object comes back into its own square over the same edge.
void ComeBack(GameState& game, GameObject& object, RunningSquare& own)
{
    const Direction side = object.heading;
    const TileIndex t = own.tiles->layers[static_cast<std::size_t>(object.layer)].tile;
    PipePath path = game.tiles.PathOf(t, side);
    Direction heading = game.tiles.ExitOfEntry(t, side);
    // If the tile has no path or exit for that side, the generic turn-back path sends the object
    // out the way it came.
    if (!path || !IsDirection(heading)) {
        path = TurnBackPath(game, side);
        heading = side;
    }
    StartPath(object, own, path, heading);
    own.behaviour->enter(game, object, own);
}

} // namespace

void crossIntoNextSquare(GameState& game, GameObject& object)
{
    // An object that warped arrives JustArrived and becomes Normal at its first crossing.
    if (object.phase == PhaseJustArrived) object.phase = PhaseNormal;
    object.currentSquare = nullptr;
    RunningSquare* own = game.squareAt(static_cast<int>(object.squareX), static_cast<int>(object.squareY));
    if (!own || !IsDirection(object.heading)) {
        // Nowhere to go: wait at the path's end rather than read past it.
        --object.pathStep;
        return;
    }
    const DirectionStep step = StepOf(object.heading);
    RunningSquare* next = game.squareAt(own->x + step.dx, own->y + step.dy);
    const Direction entry = Opposite(object.heading);
    const int layer = next ? FirstLayerOpening(game.tiles, *next->tiles, entry) : kNoLayer;
    if (layer == kNoLayer) {
        ComeBack(game, object, *own);
        return;
    }

    object.layer = layer;
    const TileLayer& tile = next->tiles->layers[static_cast<std::size_t>(layer)];
    PipePath path = game.tiles.PathOf(tile.tile, entry);
    Direction heading = game.tiles.ExitOfEntry(tile.tile, entry);
    if (!path || !IsDirection(heading) || TurnsBack(game, object, *next->tiles, tile, entry)) {
        path = TurnBackPath(game, entry);
        heading = entry;
    }
    StartPath(object, *next, path, heading);
    next->behaviour->enter(game, object, *next);
}
