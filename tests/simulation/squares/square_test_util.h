// Levels with special squares, started with the game's square behaviours,
// and a sound sink that remembers what was played.
#pragma once

#include <vector>

#include "simulation/movement/object_turns.h"
#include "simulation/squares/square_chooser.h"
#include "tests/simulation/game_test_util.h"

inline std::vector<int>& PlayedSounds()
{
    static std::vector<int> sounds;
    return sounds;
}

inline void RecordSound(int slot, int, int) { PlayedSounds().push_back(slot); }

inline GameSetup SquareSetup(std::uint64_t seed = 1)
{
    GameSetup setup = HeadlessSetup(seed);
    installSquareRules(setup.rules);
    setup.rules.playSound = RecordSound;
    PlayedSounds().clear();
    return setup;
}

// Puts a tile straight into a layer, past the editor's placement rules.
inline void SetTile(Level& level, int x, int y, TileIndex tile, TileType type = 0, int layer = 0)
{
    level.Square(x, y).layers[static_cast<std::size_t>(layer)] = TileLayer{tile, type, 0};
}

inline void Tick(GameState& game)
{
    runObjectTurns(game);
    runSquareTicks(game);
}

inline bool Played(int slot)
{
    for (int s : PlayedSounds())
        if (s == slot) return true;
    return false;
}
