// A running level: the game's own copy of the level, its squares with their
// object lists and behaviours, the pools, counters, clock and random source.
// Made at level start and freed, with everything in it, when the level ends;
// nothing in it is allocated while the level runs.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ground/errors/result.h"
#include "level/model/level.h"
#include "simulation/sprites/animation_sets.h"
#include "simulation/effects/effect_pool.h"
#include "simulation/objects/game_random.h"
#include "simulation/run/game_rules.h"
#include "simulation/run/level_clock.h"
#include "simulation/squares/running_square.h"
#include "simulation/sprites/sprite_pool.h"
#include "simulation/objects/status_counters.h"

class TileCatalogue;

struct GameSetup {
    GameRules rules;
    std::uint64_t seed = 0;
    const SpriteData* sprites = nullptr;  // nullptr: the sprites in use
    const TileCatalogue* tiles = nullptr; // nullptr: the tile catalogue in use
};

class GameState {
public:
    // Copies level, makes the pools and sets every square up. Errors:
    // ERR_SANITY for a level without a proper grid, ERR_NO_MEMORY.
    static ResultCode Start(const Level& level, const GameSetup& setup, std::unique_ptr<GameState>* game);

    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    int width() const { return static_cast<int>(level.width); }
    int height() const { return static_cast<int>(level.height); }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width() && y < height(); }
    // nullptr outside the grid.
    RunningSquare* squareAt(int x, int y) { return contains(x, y) ? &squares[index(x, y)] : nullptr; }
    const RunningSquare* squareAt(int x, int y) const { return contains(x, y) ? &squares[index(x, y)] : nullptr; }

    // Whether an exit of this key colour is still locked.
    bool exitLocked(TileType colour) const;
    void playSound(int slot, int levelX, int levelY) const;

    Level level;
    std::vector<RunningSquare> squares; // grid order
    // Squares whose behaviour has a per-tick handler, in grid order.
    std::vector<RunningSquare*> tickingSquares;
    // Filled by the tap and exit behaviours at set-up, in grid order.
    std::vector<RunningSquare*> chickenTaps, duckEggTaps, exits;

    SpritePool objects;
    EffectPool effects;
    StatusCounters counters;
    // Chickens that went out by an exit; unlike the counter of those still
    // needed it goes on past the target.
    std::uint32_t chickensOut = 0;
    LevelClock clock;
    std::array<std::int32_t, 4> keyLocks{}; // per key colour; above 0 locks its exits
    GameRandom random;
    GameRules rules;
    const TileCatalogue& tiles;
    const SpriteData& sprites;

private:
    GameState(const Level& level, const GameSetup& setup);
    std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * level.width + static_cast<std::size_t>(x);
    }
    ResultCode makePools();
    void setUpSquares();
};

// The pool size a level plays with: its own, kept within the model's bounds.
std::uint32_t PoolSizeOf(const Level& level);

// The status counters a level starts with.
void StartCounters(GameState& game);
