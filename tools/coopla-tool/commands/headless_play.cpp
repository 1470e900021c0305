/*
 * Plays one level with no window. It starts a level session with sound off, drawn-in-memory
 * sprites and built-in tiles, and hooks up a replay player as its input. It then runs one frame at
 * a time until the session ends or the tick cap is reached, closes the level, and copies the
 * outcome, tick count, clock and counters into the result.
 */
#include "tools/coopla-tool/commands/headless_play.h"

#include <memory>

#include "ground/settings/settings.h"
#include "level/tiles/tile_catalogue.h"
#include "simulation/run/level_rules.h"
#include "simulation/run/level_tick.h"
#include "simulation/sprites/sprite_data.h"

ResultCode PlayHeadless(const Level& level, const Replay& replay, std::uint64_t seed, std::uint32_t maxTicks,
                        HeadlessResult* result)
{
    // These are global settings. They are switched off before the session starts and are left off
    // after return.
    settings::enablesoundeffects = 0;
    settings::enablemusic = 0;
    LevelSetup setup;
    setup.rules = MakeLevelRules();
    setup.rules.game.playSound = nullptr;
    setup.seed = seed;
    setup.sprites = &SyntheticSprites();
    setup.tiles = &BuiltInTiles();
    std::unique_ptr<LevelSession> session;
    // A negative code from Start is returned as it is, and result is left untouched.
    if (const ResultCode code = LevelSession::Start(level, setup, &session); code < 0) return code;

    // The session keeps only the address of player, which lives in this stack frame for as long as
    // the loop runs.
    ReplayPlayer player(replay);
    session->input = &player;
    // With maxTicks 0 the loop condition below never stops on ticks, so only the level ending
    // stops play.
    session->tickLimit = maxTicks;
    // One display tick a frame, as the game at its full frame rate.
    while (!session->ended && (maxTicks == 0 || session->ticksRun < maxTicks)) {
        BeginFrameInput(*session);
        RunFrame(*session, 1);
    }
    // The result fields below are read from the session object after CloseLevel, and that object
    // still exists at that point.
    CloseLevel(*session);

    result->outcome = session->outcome;
    result->ticksRun = session->ticksRun;
    result->remainingTicks = session->clock().remainingTime;
    result->remainingText = RemainingTimeText(session->clock());
    result->chickensOut = session->game().chickensOut;
    result->counters = session->game().counters;
    return 0;
}
