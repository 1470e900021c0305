/*
 * Carries out the level commands on the GameScreen's session. Speed requests and egg release go
 * through the session's player-action functions. Pause, quit and level information show a modal
 * box and then call AfterBox.
 */
#include "screens/game/level_commands.h"

#include <algorithm>
#include <limits>

#include "ground/errors/user_messages.h"
#include "level/model/level_info.h"
#include "level/drawing/level_picture_view.h"
#include "platform/display/level_view.h"
#include "platform/loop/confirm_quit.h"
#include "platform/loop/process_hooks.h"
#include "platform/loop/screen_mode.h"
#include "screens/game/game_screen_state.h"
#include "simulation/replay/player_input.h"
#include "simulation/run/level_speed.h"

void RequestSpeedChange(GameScreen& screen, std::int64_t speed)
{
    LevelSession& session = *screen.session;
    // An ended session takes no requests. A request that clamps to the speed already asked for is
    // dropped, so it is never recorded: asking for maximum plus one while already at maximum does
    // nothing.
    if (session.ended || ClampSpeed(session.clock(), speed) == session.clock().requestedSpeed) return;
    // Narrowing to int only after clamping to its range means a huge 64-bit request cannot wrap to
    // a small or negative speed.
    const std::int64_t asked = std::clamp<std::int64_t>(speed, std::numeric_limits<std::int32_t>::min(),
                                                        std::numeric_limits<std::int32_t>::max());
    AskForSpeed(session, static_cast<int>(asked));
}

void ChangeSpeedBy(GameScreen& screen, std::int64_t step)
{
    // The sum is formed in 64 bits, so requestedSpeed plus a large step cannot overflow int.
    RequestSpeedChange(screen, static_cast<std::int64_t>(screen.clock().requestedSpeed) + step);
}

void ReleaseAllEggs(GameScreen& screen) { ReleaseDelayedEggs(*screen.session); }

void AfterBox(GameScreen& screen)
{
    // Dropping the owed ticks first keeps the simulation from racing to catch up on the time the
    // box stood.
    ResetPendingTicks();
    if (screen.node) MarkDirty(screen.node);
    RequestFullLevelRedraw();
}

void PauseGame(GameScreen& screen)
{
    ShowMessageBox({BoxInstance::Normal, "Press to continue!", "Game Paused", kBoxCentre, "Game Paused."});
    AfterBox(screen);
}

void QuitLevelAsked(GameScreen& screen)
{
    LevelSession& session = *screen.session;
    // A second quit while the end countdown runs, or after the end, shows no box.
    if (session.clock().quit || session.ended) return;
    const bool yes = ConfirmQuit() == kDialogFirstButton;
    if (yes) {
        QuitLevel(session);
        // Records whether a window close led here, so the caller can close after the level.
        screen.outcome->closeRequested = CloseRequested.load() != 0;
    } else {
        // Answering no also clears a pending close request, so that request is not asked about
        // again.
        CloseRequested.store(0);
    }
    AfterBox(screen);
}

void ShowLevelInfo(GameScreen& screen)
{
    ShowMessageBox({BoxInstance::Normal, kLevelInfoButton, kLevelInfoTitle, kBoxCentre,
                    LevelInfoText(screen.game().level)});
    AfterBox(screen);
}

void ResetViewToStart(GameScreen& screen)
{
    const Level& level = screen.game().level;
    SetViewOffset(level.startViewX, level.startViewY);
}
