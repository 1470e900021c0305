// How a level played on the game screen ended, for whoever started it (the
// level-start screen, the construction set's test play, the debug entry).
#pragma once

#include <cstdint>
#include <string>

#include "ground/errors/result.h"
#include "simulation/replay/replay_format.h"
#include "simulation/run/level_outcome.h"

struct GameOutcome {
    ResultCode result = RESULT_OK;      // negative: the level could not be played
    LevelOutcome outcome = LevelOutcome::Running;
    std::uint32_t ticksRun = 0;         // simulation ticks, end countdown included
    std::uint32_t remainingTime = 0;    // ticks of the level speed
    bool closeRequested = false;        // the level was quit to close the program
    std::uint32_t framesDrawn = 0;      // frames the screen drew while the level ran
    double playSeconds = 0;             // from the level's start to its end, real time
    Replay replay;                      // the player's actions, with the level's seed
    std::string keptReplay;             // where a won level's replay was kept, or empty

    bool won() const { return outcome == LevelOutcome::Won; }
};
