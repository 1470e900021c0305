// Small levels for the encounter, pickup, nest, incubator and delay tests:
// a row of squares whose tiles are set directly, run with the full square
// chooser and these rules.
#pragma once

#include <initializer_list>

#include "simulation/eggs/egg_rules.h"
#include "simulation/movement/object_turns.h"
#include "simulation/squares/square_chooser.h"
#include "tests/simulation/game_test_util.h"

struct RowTile {
    TileIndex tile = kPipeLeftRight;
    TileType type = 0;
};

inline Level RowLevel(std::initializer_list<RowTile> tiles)
{
    Level level = NewTestLevel(static_cast<std::uint32_t>(tiles.size()), 1);
    int x = 0;
    for (const RowTile& t : tiles) level.Square(x++, 0).layers[0] = TileLayer{t.tile, t.type, 0};
    return level;
}

// The chooser's registrations are shared by every level: take ours back
// after each test so that other suites see the chooser as they left it.
class EggTest : public GameTest {
protected:
    void TearDown() override
    {
        registerSquareBehaviour(kFirstColouredNest, kFirstDelay + 3, nullptr);
        GameTest::TearDown();
    }
};

inline GameSetup EggSetup(std::uint64_t seed = 1)
{
    GameSetup setup = HeadlessSetup(seed);
    installSquareRules(setup.rules);
    InstallEggAndEncounterRules(setup.rules);
    return setup;
}

inline void Tick(GameState& game, int ticks = 1)
{
    for (int i = 0; i < ticks; ++i) {
        runObjectTurns(game);
        runSquareTicks(game);
    }
}

// Ticks until done() holds; false when the limit runs out first.
template <typename Done> bool TickUntil(GameState& game, Done&& done, int limit = 1000)
{
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        Tick(game);
    }
    return done();
}

// An object that counts in its circulation counter, as taps and nests make them.
inline GameObject* Spawn(GameState& game, ObjectKind kind, int x, int y, Direction entry, std::uint32_t steps,
                         int layer = 0)
{
    GameObject* object =
        createObject(game, kind, x, y, layer, TileAt(game, x, y, layer), entry, steps);
    if (object) {
        object->currentSquare = game.squareAt(x, y);
        counterIncrement(game.counters, SideOf(kind), CirculationIndex(kind));
    }
    return object;
}

inline std::uint32_t Circulating(const GameState& game, ObjectKind kind)
{
    return counterGet(game.counters, SideOf(kind), CirculationIndex(kind));
}
