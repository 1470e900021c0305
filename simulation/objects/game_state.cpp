/*
 * Builds a running level. Start checks the grid, constructs the state, sizes the squares to the
 * grid, makes the pools, binds each square to the state's own copy of the level, sets counters,
 * clock and key locks, then chooses and sets up behaviours. The result is moved into *game only
 * once every step has succeeded, so after an error the caller's pointer stays empty and the partly
 * built state is freed.
 */
#include "simulation/objects/game_state.h"

#include <algorithm>
#include <new>

#include "level/tiles/tile_catalogue.h"
#include "simulation/sprites/sprite_data.h"

std::uint32_t PoolSizeOf(const Level& level)
{
    // An unset size gives the default; any other size is clamped, so one below kMinPoolSize
    // becomes kMinPoolSize.
    if (level.spritePoolSize == kUnsetPoolSize) return kDefaultPoolSize;
    return std::clamp(level.spritePoolSize, kMinPoolSize, kMaxPoolSize);
}

void StartCounters(GameState& game)
{
    ResetCounters(game.counters);
    counterSet(game.counters, ChickenSide, kChickensToRelease, game.level.parameters[ChickensAtStart]);
    counterSet(game.counters, ChickenSide, kChickensStillNeeded, game.level.parameters[TargetChickens]);
}

// Null setup pointers fall back to the catalogue and sprites in use; the state holds references,
// so these must outlive it.
GameState::GameState(const Level& source, const GameSetup& setup)
    : level(source), rules(setup.rules), tiles(setup.tiles ? *setup.tiles : Tiles()),
      sprites(setup.sprites ? *setup.sprites : Sprites())
{
    random.reseed(setup.seed);
}

ResultCode GameState::Start(const Level& level, const GameSetup& setup, std::unique_ptr<GameState>* game)
{
    if (!game) return ERR_SANITY;
    // An existing game is never overwritten.
    if (*game) return ERR_POINTER_OCCUPIED;
    // Squares are addressed straight from the grid: it must be whole.
    if (!level.HasGrid() || level.width == 0 || level.height == 0 || level.width > kMaxLevelSide ||
        level.height > kMaxLevelSide || level.grid.size() != static_cast<std::size_t>(level.width) * level.height)
        return ERR_SANITY;

    std::unique_ptr<GameState> made;
    try {
        made.reset(new GameState(level, setup));
        // The grid check above makes this exactly width * height squares, so index(x, y) stays in
        // range for any contained square.
        made->squares.resize(made->level.grid.size());
    } catch (const std::bad_alloc&) {
        return ERR_NO_MEMORY;
    }
    if (const ResultCode code = made->makePools(); code < 0) return code;

    for (int y = 0; y < made->height(); ++y)
        for (int x = 0; x < made->width(); ++x) {
            RunningSquare& square = made->squares[made->index(x, y)];
            square.x = x;
            square.y = y;
            // Points into made->level, the copy, so the squares do not depend on the caller's
            // level.
            square.tiles = &made->level.Square(x, y);
        }
    StartCounters(*made);
    made->clock = StartingClock(made->level);
    for (int k = 0; k < 4; ++k) {
        const std::int32_t keys = made->level.keys[static_cast<std::size_t>(k)];
        // An unset key count becomes 0, which leaves that colour's exits unlocked.
        made->keyLocks[static_cast<std::size_t>(k)] = keys == kUnsetWord ? 0 : keys;
    }
    try {
        made->setUpSquares();
    } catch (const std::bad_alloc&) {
        return ERR_NO_MEMORY;
    }
    *game = std::move(made);
    return RESULT_OK;
}

ResultCode GameState::makePools()
{
    const std::uint32_t size = PoolSizeOf(level);
    try {
        objects.slots.resize(size);
        // The effect pool is a quarter of the object pool: 400 objects give 100 effects.
        effects.slots.resize(size / 4);
    } catch (const std::bad_alloc&) {
        objects.slots = {};
        return ERR_NO_MEMORY;
    }
    return RESULT_OK;
}

void GameState::setUpSquares()
{
    // A missing chooser, or a chooser returning null, leaves the square plain.
    const BehaviourChooser choose = rules.chooseBehaviour ? rules.chooseBehaviour : ChoosePlainBehaviour;
    for (RunningSquare& square : squares) {
        const SquareBehaviour* behaviour = choose(*square.tiles);
        square.behaviour = behaviour ? behaviour : &kPlainSquare;
    }
    // Grid order: a behaviour may look at squares before it (spacewarp twins).
    for (RunningSquare& square : squares) square.behaviour->setUp(*this, square);
    // Runs after every square is set up and before the ticking squares are collected.
    if (rules.afterSetUp) rules.afterSetUp(*this);
    for (RunningSquare& square : squares)
        if (square.behaviour->tick != TickNothing) tickingSquares.push_back(&square);
}

bool GameState::exitLocked(TileType colour) const
{
    // Colours beyond the four key colours are never locked.
    return colour < keyLocks.size() && keyLocks[colour] > 0;
}

void GameState::playSound(int slot, int levelX, int levelY) const
{
    // Without a sound callback nothing plays.
    if (rules.playSound) rules.playSound(slot, levelX, levelY);
}
