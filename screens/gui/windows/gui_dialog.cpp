/*
 * Runs a GuiWindow as a screen mode. kDialogMode's callbacks show the window on entry, pass input
 * to its handler while the window is on top, end the mode when ShouldClose says so, and hide it on
 * leaving. A window that isn't modal lets the screen below go on updating and drawing under it.
 * Each callback reads the window from the GuiDialogRun that the node's argument points to.
 */
#include "screens/gui/windows/gui_dialog.h"

#include <allegro.h>

#include "platform/display/debug_text.h"
#include "platform/input/input_state.h"
#include "platform/loop/debug_overlay.h"
#include "platform/loop/process_hooks.h"
#include "platform/loop/screen_mode.h"
#include "screens/gui/controls/gui_button.h"
#include "screens/gui/gui_drag.h"
#include "screens/gui/gui_list.h"
#include "screens/gui/windows/gui_window.h"

namespace {

constexpr int kDebugY = 52;

// The argument points at the copy made in guiRunDialogMode.
const GuiDialogRun& RunOf(const ScreenModeNode* node) { return *static_cast<const GuiDialogRun*>(node->argument); }

ResultCode EnterDialog(ScreenModeNode* node)
{
    GuiWindow* window = RunOf(node).window;
    // A drag left over from the screen below can't carry into the dialog.
    window->instance->dragSource = nullptr;
    // A dialog run again (pop-up menus) answers only for this run.
    if (window->children) window->children->lastActivated = nullptr;
    guiShowWindow(window);
    guiRedrawWindow(window, 0);
    MarkDirty(node);
    return RESULT_OK;
}

void LeaveDialog(ScreenModeNode* node)
{
    GuiWindow* window = RunOf(node).window;
    if (window->children) guiListRemoveTooltips(window->children);
    guiHideWindow(window);
    // The area the window covered must be redrawn by the screens below.
    MarkBelowDirty(node);
}

bool ShouldClose(const GuiWindow* window, const GuiComponent* activated)
{
    if (activated && activated->closesDialog) return true;
    if (window->bPressingButtonOutsideClosesDialog && ButtonPressed(0) &&
        !RectContains(guiWindowRect(window), PointerX(), PointerY()))
        return true;
    // A critical window ignores the program's close request and stays until one of its own
    // components or a press outside closes it.
    return CloseRequested.load() && !window->bCritical;
}

ResultCode UpdateDialog(ScreenModeNode* node, int ticks)
{
    const GuiDialogRun& run = RunOf(node);
    GuiWindow* window = run.window;
    // Only the topmost dialog takes input, so dialogs stacked below it wait.
    if (node == TopScreenMode()) {
        GuiComponent* activated = nullptr;
        guiDragUpdate(window->instance);
        const ResultCode result = window->handlers->input(window, &activated, run.userArgument, ticks);
        // Ends the drag after input has been handled, so the handler still sees the drag for this
        // tick.
        guiDragEnd(window->instance);
        if (result < 0) return result;
        if (activated) UpdateInput();
        // Setting finished to -1 ends this mode.
        if (ShouldClose(window, activated)) node->finished = -1;
    }
    // A modal window freezes what is below it; otherwise the screen below keeps updating.
    if (!window->bModal && node->below) {
        const ResultCode result = CallUpdate(node->below, ticks);
        if (result < 0) return result;
    }
    return RESULT_OK;
}

ResultCode EraseDialog(ScreenModeNode* node)
{
    GuiWindow* window = RunOf(node).window;
    // Tooltip backgrounds are put back before anything is redrawn, so the tooltip's old picture
    // isn't left behind.
    if (node == TopScreenMode() && window->children) guiListRestoreTooltipBackgrounds(window->children);
    if (!window->bModal) return PreDrawBelow(node);
    return RESULT_OK;
}

void DrawDebugLines(const GuiWindow* window)
{
    const Rect r = guiWindowRect(window);
    DebugPrintf("Dialog-rectangle : x=%d, y=%d, w=%d, h=%d      ", r.x, r.y, r.w, r.h);
    DebugPrintf("%s", window->background[0] ? "Remembers Background. " : "");
    DebugPrintf("bDlgCreatedBitmap: %d, bPressingButtonOutsideClosesDialog: %d  ", window->bDlgCreatedBitmap,
                window->bPressingButtonOutsideClosesDialog);
    DebugPrintf("bCritical: %d, bModal: %d  ", window->bCritical, window->bModal);
}

ResultCode DrawDialog(ScreenModeNode* node)
{
    GuiWindow* window = RunOf(node).window;
    // Moved: what it uncovered belongs to the screens below.
    if (window->redrawFlags & kGuiRestoreBackground) MarkBelowDirty(node);
    if (!window->bModal && node->below) {
        const ResultCode result = CallDraw(node->below);
        if (result < 0) return result;
    }
    ComputeRedraw(node);
    // A screen that goes on moving below may have drawn over the window.
    if (RedrawNow(node) || !window->bModal) guiRedrawWindow(window, kGuiDraw);
    guiDrawComponent(window);
    const bool onTop = node == TopScreenMode();
    // Tooltip backgrounds are saved just before the tooltips are drawn, so that EraseDialog can
    // restore them.
    if (onTop && window->children) {
        guiListSaveTooltipBackgrounds(window->children);
        guiListDrawTooltips(window->children);
    }
    // Holding Tab shows the debug lines on the top dialog.
    if (onTop && KeyHeldDown(KEY_TAB)) {
        DrawDebugOverlayIfWanted(node, kDebugY, false);
        DrawDebugLines(window);
    }
    return RESULT_OK;
}

const ScreenMode kDialogMode = {EnterDialog, LeaveDialog, TickBelow, UpdateDialog, EraseDialog, DrawDialog,
                                kOverlayMode};

} // namespace

ResultCode guiRunDialogMode(const GuiDialogRun& run)
{
    if (!run.window) return ERR_SANITY;
    // The node's argument points at this local copy, so it is only valid while this call runs.
    GuiDialogRun copy = run;
    return RunScreenMode(&kDialogMode, &copy);
}

const ScreenMode& guiDialogScreenMode() { return kDialogMode; }

int guiDialogResult(const GuiComponentList* list)
{
    // A list with no activated button gives kGuiLastButton, the same as a dialog closed some other
    // way.
    const GuiButton* button = list ? guiAsButton(list->lastActivated) : nullptr;
    return button ? static_cast<int>(button->message) : kGuiLastButton;
}
