// Playing one level of a group on the game screen: the one entry the other
// screens use (the level-start screen, the construction set's test play).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "screens/game/game_outcome.h"

struct LevelGroup;
struct LevelSetup;

struct PlayOptions {
    // The level's random seed; by default one drawn from the program's source.
    std::optional<std::uint64_t> seed;
    // Keep a won level's replay in the player's data directory.
    bool keepReplay = true;
    // Tests: their own rules, sprites and tiles (the seed above still wins).
    const LevelSetup* sessionSetup = nullptr;
};

// Plays level levelIndex (from 0) of the group on the game screen with the
// panel and controls the game link made, and returns how it ended. The
// group is not changed: the game plays its own copy. outcome.result is
// negative when the level could not be played.
GameOutcome PlayLevel(const LevelGroup& group, int levelIndex, const PlayOptions& options = {});

// The window names the group being played: "Coopla - <group>".
void SetGroupWindowTitle(const LevelGroup& group);

// The debug start "coopla --play GROUP.pmg LEVEL": plays level LEVEL (from
// 1) of the group file and prints how it ended.
ResultCode RunPlayLevelForFile(const std::string& path, int levelNumber);
