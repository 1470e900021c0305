/*
 * Splitter squares send each object that reaches the centre the way the square's splitter arrow
 * points. The arrow is then turned for the next object by TileType: clockwise, anticlockwise, or
 * random for 0 and any other value. Each split redraws the square, lights it and plays a sound.
 */
#include "simulation/squares/square_splitter.h"

#include "ground/settings/settings.h"
#include "simulation/objects/game_state.h"
#include "simulation/squares/running_square.h"
#include "simulation/squares/square_lighting.h"
#include "simulation/squares/square_support.h"

namespace {

constexpr int kSoundSplit = 25;
constexpr TileType kSplitRandom = 0;
constexpr TileType kSplitClockwise = 1;
constexpr TileType kSplitAnticlockwise = 2;

bool IsSplitterTile(TileIndex t) { return t == kSplitter; }

Direction RandomDirection(GameState& game) { return static_cast<Direction>(game.random.below(kDirectionCount)); }

void SetUpSplitter(GameState& game, RunningSquare& square)
{
    moveSpecialLayer(*square.tiles, IsSplitterTile, 0);
    // A splitter placed without an arrow gets a new one each time the level starts.
    if (!IsSplitterArrow(square.tiles->obstacle))
        square.tiles->obstacle = WithDirection(kFirstSplitterArrow, RandomDirection(game));
}

Direction NextArrow(GameState& game, TileType type, Direction d)
{
    switch (type) {
    case kSplitClockwise: return MapDirection(kTurnClockwise, d);
    case kSplitAnticlockwise: return MapDirection(kTurnAnticlockwise, d);
    case kSplitRandom:
    default: return RandomDirection(game);
    }
}

void Split(GameState& game, GameObject& object, RunningSquare& square)
{
    LevelSquare& tiles = *square.tiles;
    Direction d = ObstacleDirection(tiles.obstacle);
    if (!IsSplitterArrow(tiles.obstacle)) d = RandomDirection(game); // the arrow was taken away
    sendTowards(game, object, square, d);
    // Example: type 1 with the arrow at d sends the object towards d and moves the arrow to d's
    // clockwise neighbour.
    tiles.obstacle = WithDirection(kFirstSplitterArrow, NextArrow(game, specialLayer(square).type, d));
    tiles.redraw = -1;
    lightSquare(square, settings::illuminationcountdownsplitter);
    playSoundAtObject(game, kSoundSplit, object);
}

} // namespace

const SquareBehaviour kSplitterSquare{
    .name = "splitter",
    .setUp = SetUpSplitter,
    .centre = Split,
    .tick = TickIllumination,
};
