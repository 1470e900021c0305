// The state of the game screen while it plays a level, shared by the parts
// of the screen: the session, the recorder of the player's actions, the
// highlighted square and what the drawing keeps between frames.
#pragma once

#include <array>
#include <chrono>
#include <memory>

#include "screens/game/game_screen.h"
#include "screens/game/level_background.h"
#include "screens/game/panel_drawing.h"
#include "screens/game/play_area_drawing.h"
#include "screens/game/square_drawing.h"
#include "simulation/replay/replay_format.h"

struct ScreenModeNode;

struct GameScreen {
    GameScreenSetup setup;
    GameOutcome* outcome = nullptr;
    ScreenModeNode* node = nullptr;

    std::unique_ptr<LevelSession> session;
    ReplayRecorder recorder;
    RunningSquare* highlighted = nullptr;

    LevelBackground background;
    PlayAreaDrawing playArea;
    PanelDrawing panel;
    ShakeRandom shakes;
    std::array<std::int32_t, 4> drawnKeyLocks{};
    std::chrono::steady_clock::time_point started;

    GameState& game() { return session->game(); }
    LevelClock& clock() { return session->clock(); }
};
