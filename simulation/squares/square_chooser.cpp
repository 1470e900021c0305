/*
 * Maps each square of a running level to the SquareBehaviour that drives it. A table indexed by
 * tile holds behaviours registered at run time. ChooseSquareBehaviour looks at the first layer
 * whose tile monopolises the square and is placeable. It prefers that tile's registration, then
 * the built-in kinds, then kPlainSquare. installSquareRules hands the chooser and the placing of
 * ducks to GameRules.
 */
#include "simulation/squares/square_chooser.h"

#include <array>

#include "level/model/level_square.h"
#include "simulation/run/game_rules.h"
#include "simulation/run/level_ducks.h"
#include "simulation/squares/square_control_pipe.h"
#include "simulation/squares/square_counter.h"
#include "simulation/squares/square_dead_end.h"
#include "simulation/squares/square_exit.h"
#include "simulation/squares/square_interchange.h"
#include "simulation/squares/square_separator.h"
#include "simulation/squares/square_spacewarp.h"
#include "simulation/squares/square_splitter.h"
#include "simulation/squares/square_tap.h"

namespace {

// One entry per placeable tile index, all nullptr at start; a non-null entry is the registration
// for that tile.
std::array<const SquareBehaviour*, kPlaceableTileCount> registered{};

// TileType 0..3 selects static, player-, object- and fullness-controlled; any other value falls
// back to static.
const SquareBehaviour* InterchangeOfType(TileType type)
{
    switch (type) {
    case 0: return &kStaticInterchangeSquare;
    case 1: return &kPlayerInterchangeSquare;
    case 2: return &kObjectInterchangeSquare;
    case 3: return &kFullnessInterchangeSquare;
    default: return &kStaticInterchangeSquare;
    }
}

const SquareBehaviour* BuiltIn(const TileLayer& layer)
{
    // The checks run in this order and the first match wins; nullptr means the tile has no
    // built-in kind.
    const TileIndex t = layer.tile;
    if (InRange(t, kFirstInterchange, kLastPlainInterchange)) return InterchangeOfType(layer.type);
    // A NOCI of TileType 1 becomes object-controlled; every other TileType becomes
    // fullness-controlled.
    if (IsNoci(t)) return layer.type == 1 ? &kObjectControlPipeSquare : &kFullnessControlPipeSquare;
    if (t == kChickensTap) return &kChickensTapSquare;
    if (t == kDucksEggsTap) return &kDucksEggsTapSquare;
    if (IsSpacewarp(t)) return &kSpacewarpSquare;
    if (IsSeparator(t)) return &kSeparatorSquare;
    if (IsCounter(t)) return &kCounterSquare;
    if (t == kSplitter) return &kSplitterSquare;
    if (t == kDeadEnd) return &kDeadEndSquare;
    if (t == kExit) return &kExitSquare;
    return nullptr;
}

} // namespace

void registerSquareBehaviour(TileIndex first, TileIndex last, const SquareBehaviour* behaviour)
{
    // Tiles in the range that do not monopolise a square or are not placeable are skipped, so the
    // table is never indexed by them.
    for (TileIndex t = first; t <= last; ++t)
        if (MonopolisesSquare(t) && IsPlaceableTile(t)) registered[static_cast<std::size_t>(t)] = behaviour;
}

const SquareBehaviour* ChooseSquareBehaviour(const LevelSquare& square)
{
    // A tile that is not an ordinary pipe stands alone in its square.
    for (const TileLayer& layer : square.layers) {
        if (!MonopolisesSquare(layer.tile) || !IsPlaceableTile(layer.tile)) continue;
        // Only the first such layer decides, because every path below returns; later layers are
        // never consulted.
        if (const SquareBehaviour* behaviour = registered[static_cast<std::size_t>(layer.tile)]) return behaviour;
        if (const SquareBehaviour* behaviour = BuiltIn(layer)) return behaviour;
        return &kPlainSquare;
    }
    return &kPlainSquare;
}

void installSquareRules(GameRules& rules)
{
    rules.chooseBehaviour = ChooseSquareBehaviour;
    rules.afterSetUp = placeLevelDucks;
}
