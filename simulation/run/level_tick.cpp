/*
 * Runs a level a frame at a time: each frame adds display ticks times the current speed to an
 * accumulator and runs one simulation tick for every 60 it takes off. Effects then move at display
 * rate. A simulation tick takes input, drains the pools, counts the clock down, moves objects,
 * runs taps and squares, tests the outcome and steps the drift and the end countdown. EndLevel
 * marks the session ended, so later frames run no ticks.
 */
#include "simulation/run/level_tick.h"

#include "simulation/effects/effect_update.h"
#include "simulation/run/level_music.h"
#include "simulation/run/level_outcome.h"
#include "simulation/run/level_session.h"
#include "simulation/run/level_speed.h"
#include "simulation/run/level_time.h"
#include "simulation/movement/object_turns.h"
#include "simulation/run/screen_sound.h"

namespace {

constexpr int kSoundOutOfTime = 40;

void AfterPoolStep(LevelSession& session, const PoolStep& step)
{
    if (step.poolsEmptied) StartLevelTune(session); // the pickup stopped it
    if (step.countdownChanged) session.refreshScreen = true;
}

} // namespace

void BeginFrameInput(LevelSession& session)
{
    LevelClock& clock = session.clock();
    // Input handlers change this copy and RunFrame applies it, so a frame with no speed input
    // keeps the current speed.
    clock.requestedSpeed = clock.currentSpeed;
}

int RunFrame(LevelSession& session, std::uint32_t displayTicks)
{
    LevelClock& clock = session.clock();
    if (!session.ended && ApplyRequestedSpeed(clock)) FollowSpeedWithTune(session);

    int ran = 0;
    if (!session.ended)
        clock.tickAccumulator += static_cast<std::int32_t>(displayTicks * clock.currentSpeed);
    // At speed 120 one display tick adds 120 and runs two ticks (120, 60, 0). At speed 30 the
    // first frame runs one tick (30 to -30), the next runs none (0) and the one after runs one
    // again.
    while (clock.tickAccumulator >= 1 && !session.ended &&
           (session.tickLimit == 0 || session.ticksRun < session.tickLimit)) {
        RunSimulationTick(session);
        clock.tickAccumulator -= kDisplayTicksPerSecond;
        ++ran;
    }

    GameState& game = session.game();
    // These advance by display ticks even when no simulation tick ran or the level has ended.
    for (std::uint32_t i = 0; i < displayTicks; ++i) advanceEffects(game);
    advanceCounterHighlights(game.counters, displayTicks);
    return ran;
}

void RunSimulationTick(LevelSession& session)
{
    if (session.ended) return;
    if (session.input) session.input->beforeTick(session);
    // The input source can end the session itself, so this is tested again before the tick is
    // counted.
    if (session.ended) return;

    GameState& game = session.game();
    LevelClock& clock = game.clock;
    ++session.ticksRun;

    // The pools drain before the zero test, so extra time given on the last tick keeps the level
    // going.
    AfterPoolStep(session, DrainExtraTime(clock));
    AfterPoolStep(session, DrainTakeAwayTime(clock));
    if (clock.remainingTime == 0) {
        EndLevel(session);
        return;
    }
    CountDownRemainingTime(clock);

    runObjectTurns(game);
    if (session.actions.runTaps) session.actions.runTaps(game, clock.tickCounter);
    runSquareTicks(game);

    CheckOutcome(game);
    AdvanceTuneDrift(session);
    // tickCounter only advances while no countdown runs, so the taps see it frozen during the end
    // countdown.
    if (AdvanceEndCountdown(clock)) EndLevel(session);
}

void EndLevel(LevelSession& session)
{
    if (session.ended) return;
    GameState& game = session.game();
    session.ended = true;
    // A quit level is never left marked as won in the clock.
    if (game.clock.quit) game.clock.won = false;
    session.outcome = DecideOutcome(game.clock);
    if (session.outcome == LevelOutcome::Timeout)
        PlaySoundOnScreen(game, kSoundOutOfTime, kScreenTopRightX, kScreenTopRightY);
    session.result = MakeResultMessage(game, session.outcome);
}
