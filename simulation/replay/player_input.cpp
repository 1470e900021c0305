/*
 * Every player action goes through ApplyPlayerAction, which stamps it with the session's ticks
 * run, performs it on the game and then hands it to the recorder. An action that does nothing,
 * such as an off-level click or a second quit, returns before the recording step. The shorthands
 * only build the action. Once the session has ended, nothing is applied or recorded.
 */
#include "simulation/replay/player_input.h"

#include "simulation/run/level_music.h"
#include "simulation/run/level_session.h"
#include "simulation/run/level_speed.h"
#include "simulation/run/level_time.h"
#include "simulation/squares/square_behaviour.h"

void ApplyPlayerAction(LevelSession& session, PlayerAction action)
{
    if (session.ended) return;
    // A replayed action's stored tick is replaced by the tick it actually runs at, so the
    // recording holds the real tick.
    action.tick = session.ticksRun;
    GameState& game = session.game();
    LevelClock& clock = game.clock;
    switch (action.kind) {
    case PlayerActionKind::Click:
        if (RunningSquare* square = game.squareAt(action.x, action.y)) {
            // A click on a square without a behaviour or click handler is still recorded; only a
            // click off the level is dropped.
            if (square->behaviour && square->behaviour->click) square->behaviour->click(game, *square);
        } else {
            return; // off the level: nothing happened, nothing to record
        }
        break;
    case PlayerActionKind::ReleaseEggs:
        if (session.actions.releaseAllDelayedEggs) session.actions.releaseAllDelayedEggs(game);
        break;
    case PlayerActionKind::RequestSpeed:
        // Taken at once, as the frame would take it after the input: a
        // replay's request comes between ticks and must not be lost.
        RequestSpeed(clock, action.speed);
        // The tempo changes only when ApplyRequestedSpeed returns true.
        if (ApplyRequestedSpeed(clock)) FollowSpeedWithTune(session);
        break;
    case PlayerActionKind::Quit:
        // A repeated quit is neither applied again nor recorded.
        if (clock.quit) return;
        clock.quit = true;
        StartEndCountdown(clock);
        break;
    }
    if (session.recorder) session.recorder->record(action);
}

void ClickSquare(LevelSession& session, int x, int y)
{
    ApplyPlayerAction(session, {.kind = PlayerActionKind::Click, .x = x, .y = y});
}

void ReleaseDelayedEggs(LevelSession& session) { ApplyPlayerAction(session, {.kind = PlayerActionKind::ReleaseEggs}); }

void AskForSpeed(LevelSession& session, int speed)
{
    ApplyPlayerAction(session, {.kind = PlayerActionKind::RequestSpeed, .speed = speed});
}

void QuitLevel(LevelSession& session) { ApplyPlayerAction(session, {.kind = PlayerActionKind::Quit}); }
