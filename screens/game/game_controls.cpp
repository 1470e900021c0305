/*
 * Builds the game panel's buttons, keyboard shortcuts and counter tooltips from the kControls
 * table, and sends each click to a game-screen action. Every handler first goes through Playing,
 * so it does nothing unless its user argument is a GameScreen whose session is still running, and
 * every handler returns RESULT_OK. The buttons made in the first pass are stored by their
 * GameControl index so that the shortcuts made in the second pass can press them.
 */
#include "screens/game/game_controls.h"

#include <allegro.h>

#include "ground/settings/settings.h"
#include "platform/input/input_state.h"
#include "screens/game/game_data.h"
#include "screens/game/game_screen_state.h"
#include "screens/game/level_commands.h"
#include "screens/game/level_image_command.h"
#include "screens/game/panel_layout.h"
#include "screens/game/speed_requests.h"
#include "screens/gui/gui.h"
#include "simulation/run/level_clock.h"

namespace {

// Returns nullptr for a null argument, for a screen with no session, or for one whose session has
// ended, and each handler then skips its action.
GameScreen* Playing(void* userArgument)
{
    auto* screen = static_cast<GameScreen*>(userArgument);
    return screen && screen->session && !screen->session->ended ? screen : nullptr;
}

bool ShiftHeld() { return KeyHeldDown(KEY_LSHIFT) || KeyHeldDown(KEY_RSHIFT); }

// The arrow keys press the speed buttons with button 0.
int StepOf(const GuiClickInfo& click)
{
    // With button 0 the step depends on whether Shift is held and on the
    // invertmousewheelspeedchangedir setting. Any other pointer button maps through ButtonStep.
    if (click.button == 0) return KeyStep(ShiftHeld(), settings::invertmousewheelspeedchangedir != 0);
    return ButtonStep(click.button);
}

ResultCode OnDecreaseSpeed(GuiComponent*, void* user, const GuiClickInfo& click)
{
    // The step is negated here, so one StepOf serves both speed directions.
    if (GameScreen* screen = Playing(user)) ChangeSpeedBy(*screen, -StepOf(click));
    return RESULT_OK;
}

ResultCode OnIncreaseSpeed(GuiComponent*, void* user, const GuiClickInfo& click)
{
    if (GameScreen* screen = Playing(user)) ChangeSpeedBy(*screen, StepOf(click));
    return RESULT_OK;
}

ResultCode OnMinimumSpeed(GuiComponent*, void* user, const GuiClickInfo&)
{
    // The minimum comes from the running level's clock, while the maximum below uses the single
    // kMaxLevelSpeed.
    if (GameScreen* screen = Playing(user)) RequestSpeedChange(*screen, screen->clock().minimumSpeed);
    return RESULT_OK;
}

ResultCode OnMaximumSpeed(GuiComponent*, void* user, const GuiClickInfo&)
{
    if (GameScreen* screen = Playing(user)) RequestSpeedChange(*screen, kMaxLevelSpeed);
    return RESULT_OK;
}

ResultCode OnSpeedBar(GuiComponent*, void* user, const GuiClickInfo& click)
{
    // The x position of the click on the bar is turned into a speed by SpeedBarSpeed.
    if (GameScreen* screen = Playing(user)) RequestSpeedChange(*screen, SpeedBarSpeed(click.x));
    return RESULT_OK;
}

ResultCode OnReleaseEggs(GuiComponent*, void* user, const GuiClickInfo&)
{
    if (GameScreen* screen = Playing(user)) ReleaseAllEggs(*screen);
    return RESULT_OK;
}

ResultCode OnInfo(GuiComponent*, void* user, const GuiClickInfo&)
{
    if (GameScreen* screen = Playing(user)) ShowLevelInfo(*screen);
    return RESULT_OK;
}

ResultCode OnPause(GuiComponent*, void* user, const GuiClickInfo&)
{
    if (GameScreen* screen = Playing(user)) PauseGame(*screen);
    return RESULT_OK;
}

ResultCode OnQuit(GuiComponent*, void* user, const GuiClickInfo&)
{
    if (GameScreen* screen = Playing(user)) QuitLevelAsked(*screen);
    return RESULT_OK;
}

ResultCode OnViewToStart(GuiComponent*, void* user, const GuiClickInfo&)
{
    if (GameScreen* screen = Playing(user)) ResetViewToStart(*screen);
    return RESULT_OK;
}

ResultCode OnSaveLevelImage(GuiComponent*, void* user, const GuiClickInfo&)
{
    if (GameScreen* screen = Playing(user)) SaveShownLevelImage(*screen);
    return RESULT_OK;
}

// One row per panel control: which control it is, the click handler, the pointer button it
// accepts, its shortcut key, how that key fires, and its tooltip.
struct ControlSpec {
    GameControl control;
    GuiClickHandler handler;
    int pointerButton; // 0: any (the speed steps take 4 with the second button)
    int key;           // 0: none
    // Passed to guiCreateShortcut, and unused when key is 0.
    int trigger;
    const char* tooltip;
};

// Has one row per GameControl. CreateGameControls indexes by spec.control rather than by the row's
// position. The speed bar's key is 0, so it gets no shortcut.
const ControlSpec kControls[kGameControlCount] = {
    {kDecreaseSpeedControl, OnDecreaseSpeed, 0, KEY_UP, kGuiWhileHeld,
     "Decrease level speed:\nPressing this decreases the level-speed. Level speed can only be decreased if above "
     "minimum. Press with right mousebutton to increase rate of change."},
    {kIncreaseSpeedControl, OnIncreaseSpeed, 0, KEY_DOWN, kGuiWhileHeld,
     "Increase level speed:\nPressing this increases the level-speed. Level speed can only be increased if below "
     "maximum. Press with right mousebutton to increase rate of change."},
    {kMinimumSpeedControl, OnMinimumSpeed, 1, KEY_Z, kGuiOnPress,
     "Minimum level speed:\nPressing resets the level-speed to the minimum speed for this level."},
    {kMaximumSpeedControl, OnMaximumSpeed, 1, KEY_X, kGuiOnPress,
     "Maximum level speed:\nPressing sets the level-speed to the maximum speed for this level."},
    {kSpeedBarControl, OnSpeedBar, 1, 0, 0,
     "Speed-bar:\nDisplays the current speed (light-green), and the minimum speed for this level (dark green).\nIf "
     "one or more 'Increase Minimum Selectable Speed' obstacles are collected, a brown marker appears after the "
     "minimum level-speed. The minimum selectable speed is at the right end of the brown marker rather than the "
     "start of the light green area.\nPressing this button sets the speed to the value represented by the "
     "position of the mouse-click on the speedbar."},
    {kReleaseEggsControl, OnReleaseEggs, 1, KEY_BACKSPACE, kGuiWhileHeld,
     "Release all delayed eggs:\nIf any eggs are being held by delay-egg squares, pressing this button will "
     "release them."},
    {kInfoControl, OnInfo, 1, KEY_I, kGuiOnPress, "Info:\nBrings up the information and hints about the level."},
    {kPauseControl, OnPause, 1, KEY_SPACE, kGuiOnPress, "Pause:\nPauses the game."},
    {kQuitControl, OnQuit, 1, KEY_ESC, kGuiOnPress, "Quit:\nQuits the level."},
};

// Appends made to the list only when result is not negative, and otherwise passes the failure code
// back. A failed item is never appended, so the list holds only what was actually created.
template <typename Made> ResultCode Keep(GuiComponentList* list, ResultCode result, Made* made)
{
    if (result < 0) return result;
    guiListAppend(list, made);
    return RESULT_OK;
}

} // namespace

ResultCode CreateGameControls(GuiComponentList* list, GuiInstance* instance, const GameData& data)
{
    // Starts as all nulls. The first loop fills the entries by control, and the shortcut loop
    // reads them back the same way.
    GuiButton* buttons[kGameControlCount] = {};
    for (const ControlSpec& spec : kControls) {
        const ControlPlace& at = kControlPlaces[spec.control];
        // The bar's face is transparent: the game draws the bar under it.
        const int flags = spec.control == kSpeedBarControl ? kGuiMasked : 0;
        GuiButton*& button = buttons[spec.control];
        const ResultCode made =
            guiCreateStripButtonAt(&button, instance, at.x, at.y, spec.pointerButton, kGuiPushButton, spec.handler,
                                   spec.control, data.strips[spec.control], spec.tooltip, nullptr, flags);
        // Stops at the first failure. Items made before it stay in the list for the caller to
        // destroy.
        if (const ResultCode kept = Keep(list, made, button); kept < 0) return kept;
    }
    for (const ControlSpec& spec : kControls) {
        // Controls with no key, which is only the speed bar, get no shortcut.
        if (!spec.key) continue;
        GuiShortcut* shortcut = nullptr;
        // With kGuiAnyModifiers the key fires whatever modifiers are held, so Shift with an arrow
        // key still presses the speed button, and StepOf then sees Shift.
        const ResultCode made = guiCreateShortcut(&shortcut, instance, spec.key, kGuiAnyModifiers, spec.trigger,
                                                  buttons[spec.control]);
        if (const ResultCode kept = Keep(list, made, shortcut); kept < 0) return kept;
    }
    GuiShortcut* home = nullptr;
    // W, with no modifier, and ctrl+K call their functions directly instead of pressing a panel
    // button.
    ResultCode made = guiCreateFunctionShortcut(&home, instance, KEY_W, kGuiNoModifier, kGuiOnPress, OnViewToStart);
    if (const ResultCode kept = Keep(list, made, home); kept < 0) return kept;
    GuiShortcut* image = nullptr;
    made = guiCreateFunctionShortcut(&image, instance, KEY_K, kGuiCtrl, kGuiOnPress, OnSaveLevelImage);
    if (const ResultCode kept = Keep(list, made, image); kept < 0) return kept;

    // The counters are drawn by the screen; these only carry their tooltips.
    for (const CounterDisplay& display : CounterDisplays()) {
        GuiPicture* tip = nullptr;
        // Indexed by the counter's icon number. TakeGameData fills slots 1 to 16 only, and the
        // icon's size sets the tooltip area.
        BITMAP* icon = data.icons[static_cast<std::size_t>(display.icon)];
        // The picture is given no bitmap. It exists only to carry the tooltip over the rectangle
        // of a counter that the screen draws itself.
        made = guiCreatePicture(&tip, instance, Rect{display.x, display.y, icon->w, icon->h}, nullptr, false, 0, 0,
                                display.tooltip);
        if (const ResultCode kept = Keep(list, made, tip); kept < 0) return kept;
    }
    return RESULT_OK;
}
