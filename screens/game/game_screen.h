// The game screen: a level played in the window. A screen mode whose Enter
// starts the level, whose Update turns the frame's input into the player's
// actions and runs the simulation ticks owed, and whose Draw shows the play
// area, the status panel and the controls. One level per run of the mode.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "screens/game/game_outcome.h"
#include "simulation/run/level_session.h"

struct GameData;
struct GuiComponentList;
struct Level;
struct ScreenMode;

struct GameScreenSetup {
    const Level* level = nullptr; // the game plays its own copy
    LevelSetup sessionSetup;      // rules, seed and (for tests) sprites and tiles
    // The panel's pictures and controls; nullptr: the panel is drawn bare
    // and only the play area takes input (tests).
    const GameData* data = nullptr;
    GuiComponentList* controls = nullptr;
};

extern const ScreenMode kGameScreenMode;

// Runs the game screen on the level until it ends; the level picture must
// have been made for it (CreateLevelPicture). The outcome says how it ended.
ResultCode RunGameScreen(const GameScreenSetup& setup, GameOutcome* outcome);
