/*
 * Plays one level of a group from start to finish and reports how it ended. PlayLevel checks the
 * index and builds a GameScreenSetup from the level, rules, seed, loaded data and controls. It
 * then creates the level picture, runs the game screen, destroys the picture and clears pending
 * ticks. For a won level it may write the replay afterwards. RunPlayLevelForFile reads a group
 * file, titles the window, resets frame state, plays a level given from 1 and prints result lines
 * to stdout.
 */
#include "screens/game/play_level.h"

#include <allegro.h>
#include <ctime>

#include "ground/errors/user_messages.h"
#include "ground/program_random.h"
#include "ground/text_format.h"
#include "level/drawing/level_picture.h"
#include "level/groups/group_load.h"
#include "level/model/level_group.h"
#include "level/pmg/pmg_file.h"
#include "platform/loop/main_loop.h"
#include "platform/loop/screen_mode.h"
#include "screens/game/game_link.h"
#include "screens/game/game_screen.h"
#include "screens/game/replay_keeping.h"
#include "simulation/run/level_rules.h"

GameOutcome PlayLevel(const LevelGroup& group, int levelIndex, const PlayOptions& options)
{
    GameOutcome outcome;
    // An index out of range, or an empty slot in levels, returns ERR_SANITY before anything is set
    // up.
    if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= group.levels.size() ||
        !group.levels[static_cast<std::size_t>(levelIndex)]) {
        outcome.result = ERR_SANITY;
        return outcome;
    }
    const Level& level = *group.levels[static_cast<std::size_t>(levelIndex)];

    GameScreenSetup setup;
    setup.level = &level;
    if (options.sessionSetup) setup.sessionSetup = *options.sessionSetup;
    else setup.sessionSetup.rules = MakeLevelRules();
    // Seed precedence is options.seed, then the given sessionSetup's seed, then a new one. The
    // argument of value_or is evaluated first, so DrawSeed runs whenever no sessionSetup is given,
    // even if options.seed is set. Example: options.seed 7 with a sessionSetup seeded 3 plays with
    // 7.
    setup.sessionSetup.seed = options.seed.value_or(options.sessionSetup ? options.sessionSetup->seed : DrawSeed());
    setup.data = LoadedGameData();
    setup.controls = GameControls();

    // The level picture must exist before the screen runs. If it cannot be created, its code is
    // returned and nothing else has been set up.
    if (const ResultCode code = CreateLevelPicture(level); code < 0) {
        outcome.result = code;
        return outcome;
    }
    RunGameScreen(setup, &outcome);
    // Both teardown steps run after RunGameScreen returns, whatever the outcome.
    DestroyLevelPicture();
    ResetPendingTicks();

    // A failed replay write does not change outcome.result; it only empties keptReplay, so callers
    // see no path. The level number is passed counted from 1.
    if (outcome.result >= 0 && outcome.won() && options.keepReplay) {
        const ResultCode kept = KeepReplay(outcome.replay, ReplayDirectory(), group.name.value_or(""), levelIndex + 1,
                                           std::time(nullptr), &outcome.keptReplay);
        if (kept < 0) outcome.keptReplay.clear();
    }
    return outcome;
}

void SetGroupWindowTitle(const LevelGroup& group)
{
    // A group without a name shows kUntitled.
    set_window_title(FormatText("Coopla - %s", group.name.value_or(kUntitled).c_str()).c_str());
}

ResultCode RunPlayLevelForFile(const std::string& path, int levelNumber)
{
    PmgReadResult read;
    const ResultCode result = ReadGroupQuietly(path, &read);
    if (result < 0) return result;
    SetGroupWindowTitle(*read.group);
    ResetFrameState();
    ResetPendingTicks();
    // The number given counts from 1. Level 0, or one past the group's end, becomes an invalid
    // index, which PlayLevel answers with ERR_SANITY.
    const GameOutcome outcome = PlayLevel(*read.group, levelNumber - 1);
    if (outcome.result < 0) return outcome.result;
    PrintToStdout(FormatText("%s ticks=%u remaining=%u\n", OutcomeWord(outcome.outcome), outcome.ticksRun,
                             outcome.remainingTime));
    // How smoothly it ran, for the measured runs.
    PrintToStdout(FormatText("frames=%u seconds=%.1f\n", outcome.framesDrawn, outcome.playSeconds));
    if (!outcome.keptReplay.empty()) PrintToStdout(FormatText("replay kept: %s\n", outcome.keptReplay.c_str()));
    return RESULT_OK;
}
