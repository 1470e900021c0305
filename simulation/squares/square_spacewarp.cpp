/*
 * Spacewarp squares are paired at set-up and move objects between the pair at the centre. Entry
 * marks an object bound for the centre unless it is turning back. At the centre, Warp places the
 * object in the twin, heading out by the twin's opening, as JustArrived. A square's opening is its
 * layer-0 tile modulo the direction count.
 */
#include "simulation/squares/square_spacewarp.h"

#include "simulation/objects/game_state.h"
#include "simulation/squares/running_square.h"
#include "simulation/squares/square_support.h"

namespace {

constexpr int kSoundWarpIn = 19;
constexpr int kSoundWarpOut = 20;

const TileLayer* SpacewarpLayer(const LevelSquare& square)
{
    for (const TileLayer& layer : square.layers)
        if (IsSpacewarp(layer.tile)) return &layer;
    return nullptr;
}

Direction OpeningOf(const RunningSquare& square)
{
    return static_cast<Direction>(square.tiles->layers[0].tile % kDirectionCount);
}

// The twin is looked for in every layer: squares after this one are not
// set up yet.
void SetUpSpacewarp(GameState& game, RunningSquare& square)
{
    moveSpecialLayer(*square.tiles, IsSpacewarp, 0);
    square.state.partner = nullptr;
    const TileType set = square.tiles->layers[0].type;
    for (RunningSquare& other : game.squares) {
        if (&other == &square) continue;
        const TileLayer* layer = SpacewarpLayer(*other.tiles);
        // The first other square in game.squares order whose spacewarp has the same TileType
        // becomes the partner; with no match the partner stays nullptr.
        if (layer && layer->type == set) {
            square.state.partner = &other;
            return;
        }
    }
}

void EnterSpacewarp(GameState& game, GameObject& object, RunningSquare&)
{
    if (isTurningBack(game, object)) return;
    object.phase = PhaseBoundForCentre;
    playSoundAtObject(game, kSoundWarpIn, object);
}

void Warp(GameState& game, GameObject& object, RunningSquare& square)
{
    RunningSquare* twin = square.state.partner;
    // With no twin, or a twin whose layer 0 is no longer a spacewarp, the object leaves by this
    // square's own opening.
    if (!twin || !IsSpacewarp(twin->tiles->layers[0].tile)) {
        object.phase = PhaseNormal;
        sendTowards(game, object, square, OpeningOf(square));
        return;
    }
    object.squareX = static_cast<std::uint32_t>(twin->x);
    object.squareY = static_cast<std::uint32_t>(twin->y);
    object.layer = 0;
    sendTowards(game, object, *twin, OpeningOf(*twin));
    object.phase = PhaseJustArrived;
    object.currentSquare = twin;
    playSoundAtObject(game, kSoundWarpOut, object);
}

} // namespace

const SquareBehaviour kSpacewarpSquare{
    .name = "spacewarp",
    .setUp = SetUpSpacewarp,
    .enter = EnterSpacewarp,
    .centre = Warp,
};
