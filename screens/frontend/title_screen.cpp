/*
 * Runs the title screen as a screen mode. Entry applies the colours, palette, window title and
 * tune, restarts the superfowl charge and lays out the boards. Each update plays any pending
 * command-line group, takes input from the title's own keys and then from the boards, and closes
 * through the exit transition when asked; it also moves the boards, superfowl and eggs. Drawing
 * redraws controls, boards, cover and superfowl every frame, and the background when a redraw is
 * due. Buttons and keys end in Perform, which sinks a set, runs another screen and restores the
 * title, or shows a box.
 */
#include "screens/frontend/title_screen.h"

#include <allegro.h>
#include <chrono>
#include <cstdlib>

#include "audio/music/music.h"
#include "audio/sound/sound_effects.h"
#include "ground/errors/user_messages.h"
#include "ground/settings/settings.h"
#include "ground/text_format.h"
#include "platform/display/display_state.h"
#include "platform/display/palettes.h"
#include "platform/input/input_state.h"
#include "platform/loop/debug_overlay.h"
#include "platform/loop/exit_transition.h"
#include "platform/loop/process_hooks.h"
#include "platform/loop/screen_mode.h"
#include "screens/cset/cset_link.h"
#include "screens/frontend/about_box.h"
#include "screens/frontend/credits_screen.h"
#include "screens/frontend/front_colours.h"
#include "screens/frontend/front_data.h"
#include "screens/frontend/superfowl.h"
#include "screens/frontend/title_boards.h"
#include "screens/groups/group_selection.h"
#include "screens/gui/gui.h"

namespace {

constexpr int kArrivalSound = 51;
constexpr int kChickenEggSound = 7;
constexpr int kDuckEggSound = 8;
constexpr int kDebugY = 72;
constexpr const char* kTitle = "Coopla";

struct TitleState {
    ScreenModeNode* node = nullptr;
    GuiComponentList controls; // the title screen's own keys
    bool controlsMade = false;
    Superfowl fowl;
    bool leaving = false; // Quit was chosen: the next update closes
    // The command-line group is consumed by the first update in which the title is on top.
    std::optional<std::string> commandLineGroup, commandLinePassword;
};

TitleState gTitle;

// Any non-negative result of the construction set becomes RESULT_OK; the title is restored only if
// no close was requested meanwhile.
ResultCode OpenConstructionSet()
{
    StopMusic();
    const ResultCode result = RunConstructionSet();
    if (!CloseRequested.load()) RestoreTitle();
    return result < 0 ? result : RESULT_OK;
}

// Unlike OpenConstructionSet, this passes the credits screen's result up unchanged.
ResultCode OpenCredits()
{
    StopMusic();
    ApplyCreditsColours();
    const ResultCode result = RunCreditsScreen();
    if (!CloseRequested.load()) RestoreTitle();
    return result;
}

void ShowNotBuiltBox(const char* title, const char* text)
{
    guiMessageBox(guiErrorInstance(), "OK", title, kGuiBoxFlags, "%s", text);
}

// Play and Back only send their set down, and the other set follows through SwitchBoardSets. Quit
// only marks leaving, which the next update acts on.
ResultCode Perform(FrontAction action)
{
    switch (action) {
    case ActionPlay: SendSetDown(MainSet); return RESULT_OK;
    case ActionBack: SendSetDown(GroupSet); return RESULT_OK;
    case ActionConstructionSet: return OpenConstructionSet();
    case ActionCredits: return OpenCredits();
    case ActionSettings:
        ShowNotBuiltBox("Settings not implemented", "The built in settings dialog has not yet been implenented.\n"
                                                    "Settings can be changed by modifying COOPLA.INI");
        return RESULT_OK;
    case ActionHelp:
        ShowNotBuiltBox("Help not implemented", "The built in help has not yet been implenented.\n"
                                                "Read the README that came with Coopla for help.");
        return RESULT_OK;
    case ActionAbout: ShowAboutBox(); return RESULT_OK;
    case ActionQuit: gTitle.leaving = true; return RESULT_OK;
    case ActionLoadAndPlay: {
        const ResultCode result = RunGroupSelection(0);
        return result < 0 ? result : RESULT_OK;
    }
    // Only ActionGroup1 to ActionGroup5 reach here: ActionGroup1 gives group 1 and ActionGroup5
    // gives group 5, while LoadAndPlay above passes 0.
    default: {
        const ResultCode result = RunGroupSelection(action - ActionGroup1 + 1);
        return result < 0 ? result : RESULT_OK;
    }
    }
}

ResultCode OnBoardButton(GuiComponent* component, void*, const GuiClickInfo&)
{
    // The action is read back from the button's message; AddButton passes each spec's action when
    // it creates the button.
    return Perform(static_cast<FrontAction>(guiAsButton(component)->message));
}

void StartSuperfowlCharge(bool resetEggs) { StartCharge(gTitle.fowl, SuperfowlPlacesFromSettings(), resetEggs); }

// The keys that work whenever the title screen takes input.
ResultCode OnConstructionSetKey(GuiComponent*, void*, const GuiClickInfo&) { return OpenConstructionSet(); }
ResultCode OnCreditsKey(GuiComponent*, void*, const GuiClickInfo&) { return OpenCredits(); }
ResultCode OnAboutKey(GuiComponent*, void*, const GuiClickInfo&) { return Perform(ActionAbout); }
ResultCode OnQuitKey(GuiComponent*, void*, const GuiClickInfo&) { return Perform(ActionQuit); }
// Restarts the charge but leaves any eggs in flight.
ResultCode OnChargeKey(GuiComponent*, void*, const GuiClickInfo&)
{
    StartSuperfowlCharge(false);
    return RESULT_OK;
}

// The charge is restarted with its eggs cleared before the boards are laid out, and LayOutBoards
// makes every entry begin on the main set.
ResultCode EnterTitle(ScreenModeNode* node)
{
    gTitle.node = node;
    gTitle.leaving = false;
    ApplyFrontColours();
    guiHostEnter(&gTitle.controls);
    InvalidateVisibleBoards();
    SchedulePalette(PaletteFrontFirst);
    MarkDirty(node);
    set_window_title(kTitle);
    StartSuperfowlCharge(true);
    LayOutBoards();
    PlayTune(kTitleTune);
    return RESULT_OK;
}

// Only a press of button 1 throws, and the sound plays where the thrown egg starts.
void ThrowEggs()
{
    if (!ButtonPressed(1)) return;
    const SuperfowlPlaces places = SuperfowlPlacesFromSettings();
    switch (ClickSuperfowl(gTitle.fowl, places, PointerX(), PointerY(), FrontBitmap(FrontSuperchicken),
                           FrontBitmap(FrontSuperduck))) {
    case EggThrow::Chicken:
        PlaySoundAt(kChickenEggSound, gTitle.fowl.chickenEgg.x, gTitle.fowl.chickenEgg.y);
        break;
    case EggThrow::Duck: PlaySoundAt(kDuckEggSound, gTitle.fowl.duckEgg.x, gTitle.fowl.duckEgg.y); break;
    case EggThrow::None: break;
    }
}

// Both dispatches run between one drag update and the drag end, and the drag end runs even after
// an error. Only an activation of the title's own keys resets pending ticks, because the check
// comes before the boards take input. An error from those keys skips the boards.
ResultCode TakeInput(int ticks)
{
    GuiInstance* instance = gTitle.controls.instance;
    GuiComponent* activated = nullptr;
    guiDragUpdate(instance);
    ResultCode result = guiListDispatchInput(&gTitle.controls, &activated, &gTitle, ticks);
    if (activated) ResetPendingTicks();
    if (result >= 0) result = BoardsInput(&activated, &gTitle, ticks);
    guiDragEnd(instance);
    return result;
}

ResultCode UpdateTitle(ScreenModeNode* node, int ticks)
{
    const bool onTop = node == TopScreenMode();
    // The path and password are copied and cleared before playing, so the group is started only
    // once even if playing fails; a missing password becomes empty.
    if (onTop && gTitle.commandLineGroup) {
        const std::string path = *gTitle.commandLineGroup;
        const std::string password = gTitle.commandLinePassword.value_or("");
        gTitle.commandLineGroup.reset();
        gTitle.commandLinePassword.reset();
        const ResultCode result = PlayGroupFromFile(path, 0, password);
        if (result < 0) return result;
    }
    // Below another mode the title takes no input and cannot close, but its boards, superfowl and
    // eggs still move.
    if (onTop) {
        const ResultCode result = TakeInput(ticks);
        if (result < 0) return result;
        if (CloseRequested.load() || node->finished || gTitle.leaving) {
            gTitle.leaving = false;
            return RunExitTransition();
        }
    }
    MoveBoards(ticks);
    const SuperfowlPlaces places = SuperfowlPlacesFromSettings();
    // The arrival sound is placed at the chicken's stop.
    if (AdvanceCharge(gTitle.fowl, places, ticks)) PlaySoundAt(kArrivalSound, places.chickenEndX, places.chickenY);
    ThrowEggs();
    AdvanceEggs(gTitle.fowl, ticks, InternalHeight);
    SwitchBoardSets();
    return RESULT_OK;
}

ResultCode PreDrawTitle(ScreenModeNode* node)
{
    // Only the top mode drew tooltips in the last frame, so only then are their backgrounds put
    // back.
    if (node != TopScreenMode()) return RESULT_OK;
    guiHostErase(&gTitle.controls);
    EraseBoardTooltips();
    return RESULT_OK;
}

// The eggs go first so the superfowl are drawn over them; the x of each fowl comes from the charge
// and the y from settings.
void DrawSuperfowl(BITMAP* target)
{
    const SuperfowlPlaces places = SuperfowlPlacesFromSettings();
    const Superfowl& f = gTitle.fowl;
    if (f.chickenEgg.flying) draw_sprite(target, FrontBitmap(FrontChickenEgg), f.chickenEgg.x, f.chickenEgg.y);
    if (f.duckEgg.flying) draw_sprite(target, FrontBitmap(FrontDuckEgg), f.duckEgg.x, f.duckEgg.y);
    draw_sprite(target, FrontBitmap(FrontSuperchicken), f.chickenX, places.chickenY);
    draw_sprite(target, FrontBitmap(FrontSuperduck), f.duckX, places.duckY);
}

// Bottom of the box that spans both superfowl at their stops.
int SuperfowlBottom()
{
    const SuperfowlPlaces places = SuperfowlPlacesFromSettings();
    // A chicken at y 300 with a 120-high picture and a duck at 310 with a 100-high picture give
    // max(420, 410) = 420.
    return std::max(places.chickenY + FrontBitmap(FrontSuperchicken)->h, places.duckY + FrontBitmap(FrontSuperduck)->h);
}

// For measuring the start: with COOPLA_REPORT_TITLE_START set, the wall-clock
// time (ms) of the first frame with a board on its way up goes to standard
// output, so a script can take it from the moment it started the program.
void ReportStartOnce()
{
    // The environment is read once, and after the first report nothing more is printed.
    static const bool wanted = std::getenv("COOPLA_REPORT_TITLE_START") != nullptr;
    static bool reported = false;
    if (reported || !wanted) return;
    for (int id = 0; id < kBoardCount; ++id)
        if (Board(id).motion.state == BOARD_RISING) {
            reported = true;
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            PrintToStdout(FormatText("Title screen with its boards moving at %lld ms\n",
                                     static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count())));
            return;
        }
}

ResultCode DrawTitle(ScreenModeNode* node)
{
    ComputeRedraw(node);
    BITMAP* target = DrawTarget;
    if (RedrawNow(node)) {
        blit(FrontBitmap(FrontBackground), target, 0, 0, 0, 0, InternalWidth, InternalHeight);
        guiListInvalidate(&gTitle.controls);
    }
    // The background is painted anew each frame, so every board is drawn again.
    InvalidateVisibleBoards();
    guiListDraw(&gTitle.controls);
    DrawVisibleBoards();
    // The cover is drawn over the boards and under the superfowl.
    draw_sprite(target, FrontBitmap(FrontCover), settings::frontendboardcoverpos.x, settings::frontendboardcoverpos.y);
    DrawSuperfowl(target);
    if (node == TopScreenMode()) {
        guiListSaveTooltipBackgrounds(&gTitle.controls);
        guiListDrawTooltips(&gTitle.controls);
        DrawBoardTooltips();
    }
    MarkDirty(node);
    // A mode above is marked for redrawing unless it is a dialog whose window starts at or below
    // the superfowl's bottom.
    if (node->above) {
        GuiWindow* window = nullptr;
        if (node->above->argument && node->above->mode == &guiDialogScreenMode())
            window = static_cast<GuiDialogRun*>(node->above->argument)->window;
        if (!window || guiWindowRect(window).y < SuperfowlBottom()) MarkAboveDirty(node);
    }
    DrawDebugOverlayIfWanted(node, kDebugY, true);
    ReportStartOnce();
    return RESULT_OK;
}

const ScreenMode kTitleMode = {EnterTitle, LeaveNothing, TickNothing, UpdateTitle, PreDrawTitle, DrawTitle, 0};

// Each key becomes a function shortcut in the normal instance, appended to the title's own list.
ResultCode AddKey(int key, GuiClickHandler function)
{
    GuiShortcut* shortcut = nullptr;
    const ResultCode result =
        guiCreateFunctionShortcut(&shortcut, guiNormalInstance(), key, kGuiAnyModifiers, kGuiOnPress, function);
    if (result < 0) return result;
    guiListAppend(&gTitle.controls, shortcut);
    return RESULT_OK;
}

} // namespace

ResultCode CreateTitleControls()
{
    guiListInit(&gTitle.controls, guiNormalInstance());
    // controlsMade is set before anything can fail, so DestroyTitleControls frees the list after a
    // partial create too. Each later step runs only if every step before it succeeded.
    gTitle.controlsMade = true;
    ResultCode result = CreateBoards(guiNormalInstance(), OnBoardButton);
    if (result >= 0) result = AddKey(KEY_C, OnConstructionSetKey);
    if (result >= 0) result = AddKey(KEY_K, OnCreditsKey);
    if (result >= 0) result = AddKey(KEY_A, OnAboutKey);
    if (result >= 0) result = AddKey(KEY_ESC, OnQuitKey);
    if (result >= 0) result = AddKey(KEY_Z, OnChargeKey);
    return result;
}

void DestroyTitleControls()
{
    if (gTitle.controlsMade) guiListDestroy(&gTitle.controls);
    gTitle.controlsMade = false;
    DestroyBoards();
}

// Brings the title back after another screen without re-entering the mode. The charge and the
// boards keep their state, while the colours, shown controls, palette, window title and tune
// return.
void RestoreTitle()
{
    ApplyFrontColours();
    guiListSetShown(&gTitle.controls, true);
    guiListInvalidate(&gTitle.controls);
    InvalidateVisibleBoards();
    SchedulePalette(PaletteFrontFirst);
    if (ScreenModeNode* top = TopScreenMode()) MarkDirty(top);
    set_window_title(kTitle);
    PlayTune(kTitleTune);
}

ResultCode RunTitleScreen()
{
    const ResultCode result = RunScreenMode(&kTitleMode, nullptr);
    // The node is forgotten once the mode has ended.
    gTitle.node = nullptr;
    return result;
}

// The group is played by the next update in which the title is on top.
void SetCommandLineGroup(std::optional<std::string> path, std::optional<std::string> password)
{
    gTitle.commandLineGroup = std::move(path);
    gTitle.commandLinePassword = std::move(password);
}

const ScreenMode& TitleScreenMode() { return kTitleMode; }
Superfowl& TitleSuperfowl() { return gTitle.fowl; }
