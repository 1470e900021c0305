/*
 * Runs lay-egg nests: SettleOnNest stops a Moving fowl and starts its laying countdown. Once that
 * countdown is 0, RunLayingTick creates the egg on the nest square and sends the fowl on. An
 * ordinary fowl claims the square's occupant slot, so only one lays at a time, while superfowl lay
 * without it. For an uncoloured nest, the square's obstacle code holds the colour of the next egg:
 * SetUpNest seeds it, and TakeNestColour reads it and then advances it by the nest's rule.
 */
#include "simulation/eggs/square_nest.h"

#include "level/tiles/tile_catalogue.h"
#include "simulation/objects/game_state.h"
#include "simulation/encounters/rule_helpers.h"
#include "simulation/squares/square_support.h"

namespace {

constexpr int kSettlesSound[2] = {1, 2};
constexpr int kSuperSettlesSound[2] = {3, 4};
constexpr int kLaysSound[2] = {5, 6};
constexpr int kSuperLaysSound[2] = {7, 8};

// Picks one of the kEggColourCount egg-colour obstacle codes using the game's random source.
ObstacleCode RandomColourObstacle(GameState& game)
{
    return kFirstEggColour + game.random.below(kEggColourCount);
}

bool IsNest(TileIndex t) { return IsColouredNest(t) || IsUncolouredNest(t); }

void SetUpNest(GameState& game, RunningSquare& square)
{
    moveSpecialLayer(*square.tiles, IsNest, 0);
    if (!IsUncolouredNest(square.tiles->layers[0].tile)) return;
    // A duck standing on the nest keeps its place; the nest picks a colour
    // when it first lays.
    const ObstacleCode obstacle = square.tiles->obstacle;
    // Any other obstacle code is replaced by a random colour, so TakeNestColour has a colour to
    // read.
    if (!IsEggColour(obstacle) && !IsDuck(obstacle)) square.tiles->obstacle = RandomColourObstacle(game);
}

void SettleOnNest(GameState& game, GameObject& object, RunningSquare& square)
{
    // Eggs, radioactive fowl and fowl that are not Moving, such as one already Laying, pass over
    // the nest.
    if (IsEgg(object.kind) || IsRadioactive(object.kind) || object.activity != Moving) return;
    const CounterSide side = SideOf(object.kind);
    if (IsSuperfowl(object.kind)) {
        // Superfowl lay beside whoever is in the nest.
        object.activity = Laying;
        object.countdown = game.level.parameters[TimeToLayEggSuperfowl];
        PlayAtObject(game, kSuperSettlesSound[side], object);
        return;
    }
    // A second ordinary fowl finds the slot taken and keeps walking.
    if (square.state.occupant.get()) return;
    square.state.occupant = ObjectRef::To(&object);
    object.activity = Laying;
    object.countdown = game.level.parameters[TimeToLayEgg];
    PlayAtObject(game, kSettlesSound[side], object);
}

// The colour the nest lays now, and the uncoloured nest's turn to the next.
EggColour TakeNestColour(GameState& game, RunningSquare& square, const TileLayer& nest)
{
    // A coloured nest's colour is the low two bits of its tile type and never changes.
    if (IsColouredNest(nest.tile)) return nest.type & 0x3u;
    ObstacleCode& obstacle = square.tiles->obstacle;
    // This covers an obstacle that is not a colour, such as a duck kept there at set-up.
    if (!IsEggColour(obstacle)) obstacle = RandomColourObstacle(game);
    const EggColour colour = obstacle - kFirstEggColour;
    EggColour next = 0;
    // With kEggColourCount n, the forward cycle from colour n−1 gives (n−1+1) % n = 0, and the
    // backward cycle from 0 gives (0+n−1) % n = n−1. Adding n first keeps the unsigned value from
    // going below zero.
    switch (nest.type) {
    case kNestForwardCycle: next = (colour + 1) % kEggColourCount; break;
    case kNestBackwardCycle: next = (colour + kEggColourCount - 1) % kEggColourCount; break;
    default: next = game.random.below(kEggColourCount); break;
    }
    obstacle = kFirstEggColour + next;
    square.tiles->redraw = -1;
    square.dirty = true;
    return colour;
}

} // namespace

const SquareBehaviour kNestSquare{
    .name = "nest",
    .setUp = SetUpNest,
    .centre = SettleOnNest,
};

void RunLayingTick(GameState& game, GameObject& object)
{
    // Waits for the laying countdown; the nest is looked up only once it reaches 0.
    if (object.countdown > 0) return;
    RunningSquare* square = SquareOf(game, object);
    const TileLayer* nest =
        square && object.layer >= 0 && object.layer < kLayerCount ? &square->tiles->layers[object.layer] : nullptr;
    // If the fowl's layer no longer holds a nest, the fowl walks on without laying.
    if (!nest || !(IsColouredNest(nest->tile) || IsUncolouredNest(nest->tile))) {
        object.activity = Moving;
        return;
    }
    const CounterSide side = SideOf(object.kind);
    // The nest's colour advances even for the duck side, which lays kDuckEgg whatever the colour.
    const EggColour colour = TakeNestColour(game, *square, *nest);
    const ObjectKind eggKind = side == DuckSide ? kDuckEgg : ChickenEggOf(colour);
    GameObject* egg = createObject(game, eggKind, square->x, square->y, object.layer, game.tiles.Entry(nest->tile),
                                   object.heading, 64);
    // When the pool is full, the fowl stays Laying with its countdown at 0, so the lay is retried
    // each tick.
    if (!egg) return; // pool full: try again next tick
    egg->currentSquare = square;
    counterIncrement(game.counters, side, EggCounterIndex(eggKind));
    if (IsSuperfowl(object.kind)) {
        PlayAtObject(game, kSuperLaysSound[side], object);
    } else {
        // Only an ordinary fowl holds the occupant slot, so only it frees the slot; a superfowl
        // never took it.
        if (square->state.occupant.get() == &object) square->state.occupant = ObjectRef{};
        PlayAtObject(game, kLaysSound[side], object);
    }
    object.activity = Moving;
}
