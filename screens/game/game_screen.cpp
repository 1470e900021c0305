/*
 * Runs the game screen as a screen mode. RunGameScreen runs kGameScreenMode on a local GameScreen.
 * Entering starts a level session, each update feeds it input and ticks, and each draw shows the
 * play area, the panel, the controls and the close-down circle. Once the session has ended,
 * UpdateGame calls FinishLevel, which fills the caller's GameOutcome and sets the node's finished
 * flag to end the mode. Updating, erasing the controls and the debug overlay only happen while
 * this node is the top screen mode.
 */
#include "screens/game/game_screen.h"

#include <allegro.h>

#include "ground/errors/user_messages.h"
#include "level/drawing/level_drawing_art.h"
#include "level/drawing/level_picture_view.h"
#include "level/model/level.h"
#include "platform/display/display_state.h"
#include "platform/display/level_view.h"
#include "platform/display/palettes.h"
#include "platform/input/input_state.h"
#include "platform/loop/debug_overlay.h"
#include "platform/loop/screen_mode.h"
#include "platform/display/debug_text.h"
#include "screens/game/close_down.h"
#include "screens/game/game_debug_lines.h"
#include "screens/game/game_screen_state.h"
#include "screens/game/panel_layout.h"
#include "screens/game/play_area_input.h"
#include "screens/gui/gui.h"
#include "simulation/run/level_tick.h"
#include "simulation/run/level_time.h"

namespace {

constexpr int kDebugOverlayY = 52;

// The node's argument is the GameScreen that RunGameScreen handed to RunScreenMode.
GameScreen* ScreenOf(ScreenModeNode* node) { return static_cast<GameScreen*>(node->argument); }

// Exits show the lock counts: when a key changes one, they are drawn again.
void NoteKeyLocks(GameScreen& screen)
{
    GameState& game = screen.game();
    // The exits are marked dirty only when the lock counts actually differ from those last drawn.
    if (game.keyLocks == screen.drawnKeyLocks) return;
    screen.drawnKeyLocks = game.keyLocks;
    for (RunningSquare* exit : game.exits) exit->dirty = true;
}

// A tile that changed while the level runs (an interchange switched) casts
// another shadow.
void RefreshChangedShadows(GameScreen& screen, const LevelDrawingArt& art)
{
    GameState& game = screen.game();
    for (RunningSquare& square : game.squares)
        if (square.tiles->redraw) screen.background.RefreshShadowsOf(game.level, art, square.x, square.y);
}

ResultCode EnterGame(ScreenModeNode* node)
{
    GameScreen& screen = *ScreenOf(node);
    screen.node = node;
    // With no level there is nothing to start.
    if (!screen.setup.level) return ERR_SANITY;
    // Copy, pools, squares, clock, sound 0 and the level's tune.
    if (const ResultCode code = LevelSession::Start(*screen.setup.level, screen.setup.sessionSetup, &screen.session); code < 0)
        return code;
    // The recorder is attached once Start has made the session, and its replay takes the setup's
    // seed.
    screen.session->recorder = &screen.recorder;
    screen.recorder.replay.seed = screen.setup.sessionSetup.seed;

    GameState& game = screen.game();
    // The background is built from the session's own copy of the level, not from setup.level.
    if (const ResultCode code = screen.background.Build(game.level, DrawingArt()); code < 0) return code;
    SetView(kPlayAreaWidth, kPlayAreaHeight, game.level.startViewX, game.level.startViewY);
    ClearViewMoved();
    // Starting from the current lock counts means NoteKeyLocks only reacts to later changes.
    screen.drawnKeyLocks = game.keyLocks;
    screen.playArea.Start(game);

    screen.started = std::chrono::steady_clock::now();
    SchedulePalette(PaletteStandard);
    // The controls are optional. Without them no GUI scheme is applied and no GUI input, erasing
    // or drawing takes place.
    if (screen.setup.controls) {
        guiApplyScheme(GuiScheme::Game);
        guiHostEnter(screen.setup.controls);
    }
    MarkDirty(node);
    return RESULT_OK;
}

void LeaveGame(ScreenModeNode* node)
{
    GameScreen& screen = *ScreenOf(node);
    if (screen.setup.controls) guiHostLeave(screen.setup.controls);
}

// The level has ended: its message, then the mode ends.
void FinishLevel(GameScreen& screen)
{
    LevelSession& session = *screen.session;
    // The level is closed before its outcome, tick count, remaining time, replay and real play
    // time are copied out.
    CloseLevel(session);
    GameOutcome& outcome = *screen.outcome;
    outcome.outcome = session.outcome;
    outcome.ticksRun = session.ticksRun;
    outcome.remainingTime = session.clock().remainingTime;
    outcome.replay = screen.recorder.replay;
    outcome.playSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - screen.started).count();
    ShowMessageBox({BoxInstance::Normal, session.result.button, session.result.title, kBoxCentre, session.result.text});
    ResetPendingTicks();
    // Setting finished to -1 ends this mode.
    screen.node->finished = -1;
}

ResultCode UpdateGame(ScreenModeNode* node, int ticks)
{
    GameScreen& screen = *ScreenOf(node);
    // Only the top mode updates, so while a box or another mode lies above it the game stands
    // still.
    if (node != TopScreenMode() || !screen.session) return RESULT_OK;
    LevelSession& session = *screen.session;
    // A negative tick count goes to RunFrame as 0, while the GUI and the play-area input get the
    // raw count.
    const std::uint32_t displayTicks = ticks > 0 ? static_cast<std::uint32_t>(ticks) : 0;

    BeginFrameInput(session);
    if (screen.setup.controls) {
        GuiComponent* activated = nullptr;
        if (const ResultCode code = guiHostInput(screen.setup.controls, &activated, &screen, ticks); code < 0)
            return code;
    }
    // Input on the play area stops as soon as the session has ended.
    if (!session.ended) HandlePlayAreaInput(screen, ticks);
    RunFrame(session, displayTicks);
    UpdateHighlight(screen);
    NoteKeyLocks(screen);
    // The refresh request lasts one frame: it is cleared as it turns into a full redraw.
    if (session.refreshScreen) {
        session.refreshScreen = false;
        MarkDirty(node);
    }
    if (session.ended) FinishLevel(screen);
    return RESULT_OK;
}

ResultCode PreDrawGame(ScreenModeNode* node)
{
    GameScreen& screen = *ScreenOf(node);
    // Erasing follows the same top-mode rule as updating.
    if (screen.setup.controls && node == TopScreenMode()) guiHostErase(screen.setup.controls);
    return RESULT_OK;
}

ResultCode DrawGame(ScreenModeNode* node)
{
    GameScreen& screen = *ScreenOf(node);
    // The debug lines lie over everything: drawn afresh under them, wiped
    // when Tab is let go.
    if (node == TopScreenMode() && (KeyHeldDown(KEY_TAB) || KeyReleased(KEY_TAB))) MarkDirty(node);
    ComputeRedraw(node);
    if (!screen.session || !DrawTarget) return RESULT_OK;
    // Frames are counted only while the level runs.
    if (!screen.session->ended) ++screen.outcome->framesDrawn;
    const bool full = RedrawNow(node);
    GameState& game = screen.game();
    const LevelDrawingArt art = DrawingArt();

    // A full redraw or a moved view asks for the whole level. The flag is then cleared so that
    // later frames redraw only the squares that changed.
    if (full || ViewMoved()) RequestFullLevelRedraw();
    ClearViewMoved();
    // While the circle closes, the whole view is shown again under it.
    if (EndCountdownRunning(game.clock)) RequestFullLevelRedraw();

    RefreshChangedShadows(screen, art);
    SquareDrawContext context;
    context.art = &art;
    // When the level has no background picture, the squares are drawn without one.
    context.background = screen.background.HasPicture() ? &screen.background : nullptr;
    context.shakes = &screen.shakes;
    context.highlighted = screen.highlighted;
    screen.playArea.DrawLevel(game, context);
    screen.playArea.Show(DrawTarget, game, full);

    // The panel background is drawn only on full redraws, while the clock, speed and counters are
    // drawn every frame.
    if (full) screen.panel.DrawBackground(DrawTarget, screen.setup.data, game.level.name.value_or(""));
    screen.panel.DrawClock(DrawTarget, screen.setup.data, game.clock);
    screen.panel.DrawSpeed(DrawTarget, screen.setup.data, game.clock);
    screen.panel.DrawCounters(DrawTarget, screen.setup.data, game.counters);
    if (screen.setup.controls) guiHostDraw(screen.setup.controls, full);

    // Drawn after the level, panel and controls, and the sub-bitmap confines it to the play area.
    DrawCloseDown(DrawTarget, game.clock, screen.session->ended);
    if (node == TopScreenMode() && KeyHeldDown(KEY_TAB)) {
        // The shared overlay starts at y 52, and the game's own lines are printed after it.
        DrawDebugOverlayIfWanted(node, kDebugOverlayY, true);
        for (const std::string& line : GameDebugLines(screen)) DebugPrintf("%s", line.c_str());
    }
    return RESULT_OK;
}

} // namespace

const ScreenMode kGameScreenMode = {EnterGame, LeaveGame, TickNothing, UpdateGame, PreDrawGame, DrawGame,
                                    kSilentSwitchIn};

ResultCode RunGameScreen(const GameScreenSetup& setup, GameOutcome* outcome)
{
    if (!outcome) return ERR_SANITY;
    GameScreen screen;
    screen.setup = setup;
    screen.outcome = outcome;
    const ResultCode result = RunScreenMode(&kGameScreenMode, &screen);
    outcome->result = result;
    // When the run fails, a session that was started is closed here.
    if (result < 0 && screen.session) CloseLevel(*screen.session);
    return result;
}
