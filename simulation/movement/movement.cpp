/*
 * Moves an object along its tile path each tick. moveObject takes pointsPerTick points, adding
 * each delta to the fixed-point position, and hands the end marker to crossIntoNextSquare and the
 * centre marker to the square's centre behaviour. It then offers a pickup, turns the picture,
 * re-registers the object in the square lists and lets fowl look for a fight. The generation taken
 * at the start shows whether any of these calls removed the object. placeOnPath sets an object on
 * a new tile's path at its centre marker.
 */
#include "simulation/movement/movement.h"

#include "level/model/level_square.h"
#include "level/tiles/tile_catalogue.h"
#include "simulation/objects/game_state.h"
#include "simulation/sprites/sprite_animation.h"
#include "simulation/squares/square_behaviour.h"
#include "simulation/squares/square_crossing.h"
#include "simulation/movement/square_registration.h"

int pointsPerTick(const GameObject& object)
{
    // A frozen object takes no points, so it stays where it is.
    if (object.phase == PhaseFrozen) return 0;
    if (IsEgg(object.kind)) return 4;
    return IsSuperfowl(object.kind) ? 3 : 2;
}

namespace {

// A callback may free the slot and another object may fill it; the generation catches that reuse,
// which inUse alone would miss.
bool Removed(const GameObject& object, std::uint32_t generation)
{
    return object.generation != generation || !object.inUse();
}

void AddPoint(GameObject& object, const PathPoint& p)
{
    object.x += p.x;
    object.y += p.y;
    RefreshPixels(object);
}

void RunCentreBehaviour(GameState& game, GameObject& object)
{
    RunningSquare* square = game.squareAt(static_cast<int>(object.squareX), static_cast<int>(object.squareY));
    if (square) square->behaviour->centre(game, object, *square);
}

// The point after the centre marker belongs to the same repetition.
void TakePointAfterCentre(GameObject& object)
{
    // Reads one point past the centre marker, so a point must follow every centre marker.
    const PathPoint next = object.path[object.pathStep + 1];
    if (next == PathEndMarker || next == PathCentreMarker) return; // left for the next repetition
    ++object.pathStep;
    AddPoint(object, next);
}

bool StandsOnTopLayer(const GameObject& object)
{
    const RunningSquare* square = object.currentSquare;
    // Needs both an obstacle on the square and the object in the square's topmost layer.
    return square && square->tiles->obstacle != kNoObstacle && object.layer == TopmostLayer(*square->tiles);
}

} // namespace

void moveObject(GameState& game, GameObject& object)
{
    if (!object.path) return;
    // The generation and old position are taken before any step; chooseDirection compares the
    // position against them.
    const std::uint32_t generation = object.generation;
    const Fixed oldX = PathPointX(object);
    const Fixed oldY = PathPointY(object);
    const int steps = pointsPerTick(object);

    for (int i = 0; i < steps; ++i) {
        // pathStep names the last point taken, so each step moves on before reading; a superfowl
        // (3 points) goes from step 5 to step 8 in one tick.
        ++object.pathStep;
        const PathPoint point = object.path[object.pathStep];
        if (point == PathEndMarker) {
            crossIntoNextSquare(game, object);
            if (Removed(object, generation)) return;
            // If the crossing changed the activity, the rest of this tick's points are not taken.
            if (object.activity != Moving) break;
        } else if (point == PathCentreMarker) {
            RunCentreBehaviour(game, object);
            if (Removed(object, generation)) return;
            TakePointAfterCentre(object);
            if (object.activity != Moving) break;
        } else {
            AddPoint(object, point);
        }
        advanceFrame(object);
    }

    // The pickup is tried once per tick, after all steps, and only when the rules supply one.
    if (StandsOnTopLayer(object) && game.rules.tryPickup) {
        game.rules.tryPickup(game, object);
        if (Removed(object, generation)) return;
    }
    if (object.activity == Moving) {
        chooseDirection(object, oldX, oldY, steps);
        registerInSquares(game, object);
        if (IsFowl(object.kind) && object.phase != PhaseFrozen && object.phase != PhaseDoomed &&
            game.rules.lookForFight) {
            game.rules.lookForFight(game, object);
            if (Removed(object, generation)) return;
        }
        if (object.activity == Moving) return; // no fight began: the lists are up to date
    }
    // Reached when the object stopped moving or a fight began, so its lists match its new state.
    registerInSquares(game, object);
}

void placeOnPath(GameObject& object, Direction entry, const TileEntry& tile)
{
    if (!IsDirection(entry)) return;
    const PipePath path = tile.paths[static_cast<std::size_t>(entry)];
    if (!path) return;
    object.path = path;
    object.heading = tile.exitOfEntry[static_cast<std::size_t>(entry)];
    // Positions are 16.16 fixed point: square 3 starts at pixel 96, that is 96 * 65536, to which
    // the path's starting offset is added.
    Fixed x = static_cast<Fixed>(object.squareX * 32) * 65536 + path[0].x;
    Fixed y = static_cast<Fixed>(object.squareY * 32) * 65536 + path[0].y;
    // Sums the deltas up to the centre marker, bounded by the slot length, giving the path's point
    // at the centre.
    for (int i = 1; i < kPathSlotLength && path[i] != PathCentreMarker && path[i] != PathEndMarker; ++i) {
        x += path[i].x;
        y += path[i].y;
    }
    // The frame is shown for the new direction of travel; x, y is its top-left.
    object.direction = Opposite(entry);
    object.frameSet = object.animation ? object.animation->directions[static_cast<std::size_t>(object.direction)]
                                       : nullptr;
    // The summed point is the hotspot; subtracting the hotspot offsets gives the frame's top-left.
    object.x = x - HotspotX(object);
    object.y = y - HotspotY(object);
    RefreshPixels(object);
}
