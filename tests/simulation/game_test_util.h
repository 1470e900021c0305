// Running small levels in tests: a level built in code, started headless
// with the synthetic sprites and the built-in tile catalogue.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "ground/settings/settings.h"
#include "simulation/objects/game_state.h"
#include "simulation/sprites/sprite_data.h"
#include "tests/level/level_test_util.h"
#include "level/tiles/tile_catalogue.h"

// Settings back to their defaults around every test, since sprites and
// effects read them.
class GameTest : public testing::Test {
protected:
    void SetUp() override { ResetSettingsToDefaults(); }
    void TearDown() override { ResetSettingsToDefaults(); }
};

inline GameSetup HeadlessSetup(std::uint64_t seed = 1)
{
    GameSetup setup;
    setup.seed = seed;
    setup.sprites = &SyntheticSprites();
    setup.tiles = &BuiltInTiles();
    setup.rules.playSound = nullptr;
    return setup;
}

inline std::unique_ptr<GameState> StartGame(const Level& level, const GameSetup& setup = HeadlessSetup())
{
    std::unique_ptr<GameState> game;
    EXPECT_EQ(GameState::Start(level, setup, &game), RESULT_OK);
    return game;
}

inline const TileEntry& TileAt(const GameState& game, int x, int y, int layer = 0)
{
    return game.tiles.Entry(game.level.Square(x, y).layers[static_cast<std::size_t>(layer)].tile);
}

// A row of left/right pipes across a one-row level.
inline Level PipeRow(int width)
{
    Level level = NewTestLevel(static_cast<std::uint32_t>(width), 1);
    // The row's ends open off the level: set the tiles directly, as a damaged
    // level might have them.
    for (int x = 0; x < width; ++x) level.Square(x, 0).layers[0] = TileLayer{kPipeLeftRight, 0, 0};
    return level;
}

// Whether the object is listed in square (x, y)'s list.
inline bool ListedIn(const GameState& game, const GameObject& object, int x, int y, int list)
{
    const RunningSquare* square = game.squareAt(x, y);
    bool found = false;
    ForEachListed(square->list(list), [&](const GameObject& listed) {
        found = &listed == &object;
        return !found;
    });
    return found;
}

inline int ListedCount(const GameState& game, const GameObject& object)
{
    int count = 0;
    for (const RunningSquare& square : game.squares)
        for (const ObjectList& list : square.lists)
            ForEachListed(list, [&](const GameObject& listed) {
                if (&listed == &object) ++count;
                return true;
            });
    return count;
}
