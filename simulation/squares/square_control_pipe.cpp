/*
 * Drives both control-pipe kinds, where an object in the layer-0 control pipe works the
 * interchange in layer 2 of the same square. Set-up rebuilds the square from its NOCI tile. The
 * fullness kind compares occupancy with the applied bit each tick. The object kind gathers entries
 * in flag bits during the tick and settles them in its tick handler. Both kinds run the square's
 * illumination each tick.
 */
#include "simulation/squares/square_control_pipe.h"

#include "ground/settings/settings.h"
#include "level/tiles/tile_index.h"
#include "simulation/objects/game_state.h"
#include "simulation/squares/running_square.h"
#include "simulation/squares/square_interchange.h"
#include "simulation/squares/square_lighting.h"
#include "simulation/squares/square_support.h"

namespace {

constexpr int kSoundControlPipe = 13;
constexpr int kControlPipeLayer = 0;

// Layer 2 gets the plain interchange, layer 0 the control pipe with the
// NOCI's TileType (which says FCCP or OCCP); every other layer is emptied.
void SetUpControlPipe(GameState&, RunningSquare& square)
{
    LevelSquare& tiles = *square.tiles;
    for (const TileLayer& layer : tiles.layers) {
        if (!IsNoci(layer.tile)) continue;
        // The NOCI layer is copied before the fill, since `layer` refers into the array that the
        // fill empties.
        const TileLayer noci = layer;
        tiles.layers.fill(TileLayer{});
        tiles.layers[kControlPipeLayer] = TileLayer{ControlPipeOf(noci.tile), noci.type, 0};
        tiles.layers[kInterchangeLayer] = TileLayer{InterchangePartOf(noci.tile), 0, 0};
        break;
    }
    // All four flag bits start clear, so the first tick sees nothing applied.
    square.state.flags &= ~kInterchangeFlagBits;
}

void TickFullnessControlPipe(GameState& game, RunningSquare& square)
{
    std::uint32_t& flags = square.state.flags;
    const bool occupied = holdsObjectIn(square, kControlPipeLayer);
    flags = occupied ? (flags | kWantedStateBit) : (flags & ~kWantedStateBit);
    // Acts only when occupancy differs from what was last applied. The interchange switches only
    // if its state word disagrees; for example, occupied with state already 1 just records
    // applied.
    if (occupied != ((flags & kAppliedStateBit) != 0)) {
        if ((interchangeState(square) != 0) != occupied) switchInterchange(game, square, kSoundControlPipe);
        flags = occupied ? (flags | kAppliedStateBit) : (flags & ~kAppliedStateBit);
    }
    runIllumination(square);
}

void EnterObjectControlPipe(GameState&, GameObject& object, RunningSquare& square)
{
    if (object.layer != kControlPipeLayer) return;
    // Each entry flips the pending bit, so it holds the parity of entries since the last tick:
    // three entries leave it set and switch once, two leave it clear.
    square.state.flags ^= kPendingToggleBit;
    square.state.flags |= kControlEnteredBit;
}

void TickObjectControlPipe(GameState& game, RunningSquare& square)
{
    std::uint32_t& flags = square.state.flags;
    if (flags & kControlEnteredBit) {
        if (flags & kPendingToggleBit) switchInterchange(game, square, kSoundControlPipe);
        else {
            // An even number of entries: lit and heard, not switched.
            lightSquare(square, settings::illuminationcountdowninterchange);
            playSoundAtSquare(game, kSoundControlPipe, square);
        }
        flags &= ~(kPendingToggleBit | kControlEnteredBit);
    }
    runIllumination(square);
}

} // namespace

const SquareBehaviour kFullnessControlPipeSquare{
    .name = "fullness-controlled control pipe",
    .setUp = SetUpControlPipe,
    .tick = TickFullnessControlPipe,
};

const SquareBehaviour kObjectControlPipeSquare{
    .name = "object-controlled control pipe",
    .setUp = SetUpControlPipe,
    .enter = EnterObjectControlPipe,
    .tick = TickObjectControlPipe,
};
