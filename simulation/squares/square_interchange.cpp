/*
 * Implements the four interchange kinds on layer 2's tile and state word. Every set-up moves the
 * interchange into layer 2 with state 0. switchInterchange swaps the tile, flips the state, and
 * lights, redraws and sounds the square. The fullness kind keeps a wanted bit, set by entries and
 * cleared when the square holds nothing. It also keeps an applied bit for what it last switched
 * to, and each tick brings the two into line.
 */
#include "simulation/squares/square_interchange.h"

#include "ground/settings/settings.h"
#include "simulation/objects/game_state.h"
#include "simulation/squares/running_square.h"
#include "simulation/squares/square_lighting.h"
#include "simulation/squares/square_support.h"

namespace {

constexpr int kSoundSwitchedByPlayer = 11;
constexpr int kSoundSwitchedByObject = 12;

bool IsPlainInterchange(TileIndex t) { return InRange(t, kFirstInterchange, kLastPlainInterchange); }

void SetUpInterchange(GameState&, RunningSquare& square)
{
    moveSpecialLayer(*square.tiles, IsPlainInterchange, kInterchangeLayer);
    square.tiles->layers[kInterchangeLayer].state = 0;
}

void SetUpFullnessInterchange(GameState& game, RunningSquare& square)
{
    SetUpInterchange(game, square);
    // The fullness bits start clear, matching state 0.
    square.state.flags &= ~kInterchangeFlagBits;
}

void ClickPlayerInterchange(GameState& game, RunningSquare& square)
{
    const TileLayer& layer = square.tiles->layers[kInterchangeLayer];
    // Only a plain interchange of TileType 1 answers the click; any other tile in layer 2 ignores
    // it.
    if (IsPlainInterchange(layer.tile) && layer.type == 1) switchInterchange(game, square, kSoundSwitchedByPlayer);
}

void EnterObjectInterchange(GameState& game, GameObject&, RunningSquare& square)
{
    switchInterchange(game, square, kSoundSwitchedByObject);
}

void EnterFullnessInterchange(GameState& game, GameObject&, RunningSquare& square)
{
    // An object entering an interchange that is already switched changes nothing, not even the
    // wanted bit.
    if (interchangeState(square) != 0) return;
    std::uint32_t& flags = square.state.flags;
    flags |= kWantedStateBit;
    if (flags & kAppliedStateBit) return;
    switchInterchange(game, square, kSoundSwitchedByPlayer);
    flags |= kAppliedStateBit;
}

void TickFullnessInterchange(GameState& game, RunningSquare& square)
{
    std::uint32_t& flags = square.state.flags;
    // Example: an entry switched state 0 to 1 and set both bits. Once no listed object has this
    // square as its own, wanted clears while applied is still set. State 1 then differs from
    // wanted, so it switches back and applied clears.
    if (!holdsObjectIn(square, kInterchangeLayer)) flags &= ~kWantedStateBit;
    const bool wanted = (flags & kWantedStateBit) != 0;
    if (wanted != ((flags & kAppliedStateBit) != 0)) {
        if ((interchangeState(square) != 0) != wanted) switchInterchange(game, square, kSoundSwitchedByPlayer);
        flags = wanted ? (flags | kAppliedStateBit) : (flags & ~kAppliedStateBit);
    }
    runIllumination(square);
}

} // namespace

const SquareBehaviour kStaticInterchangeSquare{.name = "static interchange", .setUp = SetUpInterchange};

const SquareBehaviour kPlayerInterchangeSquare{
    .name = "player-controlled interchange",
    .setUp = SetUpInterchange,
    .tick = TickIllumination,
    .click = ClickPlayerInterchange,
};

const SquareBehaviour kObjectInterchangeSquare{
    .name = "object-controlled interchange",
    .setUp = SetUpInterchange,
    .enter = EnterObjectInterchange,
    .tick = TickIllumination,
};

const SquareBehaviour kFullnessInterchangeSquare{
    .name = "fullness-controlled interchange",
    .setUp = SetUpFullnessInterchange,
    .enter = EnterFullnessInterchange,
    .tick = TickFullnessInterchange,
};

void switchInterchange(GameState& game, RunningSquare& square, int sound)
{
    TileLayer& layer = square.tiles->layers[kInterchangeLayer];
    // A false return leaves the state word, lighting and sound untouched.
    if (!SwitchInterchangeTile(&layer.tile)) return;
    layer.state ^= 1u;
    square.tiles->redraw = -1;
    lightSquare(square, settings::illuminationcountdowninterchange);
    playSoundAtSquare(game, sound, square);
}

std::uint32_t interchangeState(const RunningSquare& square) { return square.tiles->layers[kInterchangeLayer].state; }

bool holdsObjectIn(const RunningSquare& square, int layer)
{
    bool found = false;
    // found is set from each object visited, and the lambda returns false at the first object
    // whose current square is this one.
    ForEachListed(square.list(layer), [&](const GameObject& object) {
        found = object.currentSquare == &square;
        return !found;
    });
    return found;
}
