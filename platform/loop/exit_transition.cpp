/*
 * Runs a closing circle as an overlay mode above the current mode. Entering sets a 59-tick
 * countdown and a colour chosen by palette, and each update lowers the countdown by the ticks
 * passed. Each draw lets the mode below draw first, then fills everything outside a circle whose
 * radius falls from 400 to 0. The mode finishes when the countdown is spent, on a close request,
 * or on Escape or any button press. RunExitTransition starts it only once per process.
 */
#include "platform/loop/exit_transition.h"

#include <algorithm>
#include <allegro.h>
#include <vector>

#include "platform/loop/debug_overlay.h"
#include "platform/display/display_state.h"
#include "platform/input/input_state.h"
#include "platform/display/palettes.h"
#include "platform/loop/process_hooks.h"
#include "platform/loop/screen_mode.h"
#include "ground/settings/settings.h"

namespace {

constexpr int kClosingTicks = 59;
constexpr int kStartRadius = 400;
constexpr int kSecondFrontPaletteColour = 194;
constexpr int kOverlayY = 52;

struct TransitionState {
    int countdown = 0;
    int colour = 0;
    bool ran = false;
};

TransitionState gTransition;

int ClosingColour()
{
    // A scheduled palette is used before the current one.
    switch (ScheduledPalette() != PaletteNone ? ScheduledPalette() : CurrentPalette()) {
    case PaletteFrontFirst: return settings::colourexitstatefrontexitcircle;
    case PaletteFrontSecond: return kSecondFrontPaletteColour;
    default: return settings::colourexitstategameexitcircle;
    }
}

ResultCode Finish(ScreenModeNode* node)
{
    // Whichever way the transition ends, CloseRequested is left set.
    node->finished = -1;
    CloseRequested.store(-1);
    return RESULT_OK;
}

ResultCode EnterTransition(ScreenModeNode* node)
{
    // With fastexit the node finishes at once: there is no countdown, and CloseRequested is left
    // as it was.
    if (settings::fastexit) {
        node->finished = -1;
        return RESULT_OK;
    }
    // The flag is cleared so that the close request which led here does not end the transition on
    // its first update.
    CloseRequested.store(0);
    gTransition.colour = ClosingColour();
    gTransition.countdown = kClosingTicks;
    return RESULT_OK;
}

ResultCode UpdateTransition(ScreenModeNode* node, int ticks)
{
    if (node == TopScreenMode()) {
        // A countdown of 0 is acted on only at the next update, so one last frame with radius 0
        // (all filled) is drawn first; -1 then marks it spent.
        if (gTransition.countdown == 0) {
            gTransition.countdown = -1;
            return Finish(node);
        }
        gTransition.countdown = std::max(0, gTransition.countdown - ticks);
        // ButtonPressed(0) is true for any button.
        if (CloseRequested.load() || KeyPressed(KEY_ESC) || ButtonPressed(0)) return Finish(node);
    }
    // Updates still pass to the mode below while the circle closes; only a failure from it is
    // passed on.
    if (!node->below) return RESULT_OK;
    const ResultCode result = CallUpdate(node->below, ticks);
    return result < 0 ? result : RESULT_OK;
}

ResultCode DrawTransition(ScreenModeNode* node)
{
    if (node->below) {
        const ResultCode result = CallDraw(node->below);
        if (result < 0) return result;
    }
    ComputeRedraw(node);
    // The radius falls linearly: a countdown of 59 gives 400, 30 gives 30*400/59 = 203, and 0
    // gives 0.
    const int radius = std::max(0, gTransition.countdown) * kStartRadius / kClosingTicks;
    FillOutsideCircle(DrawTarget, InternalWidth / 2, InternalHeight / 2, radius, gTransition.colour);
    DrawDebugOverlayIfWanted(node, kOverlayY, false);
    return RESULT_OK;
}

// Half the width of the circle in each row from its centre, by midpoint
// circle stepping.
std::vector<int> HalfWidths(int radius)
{
    // half[r] holds the widest x for row offset r. Each step writes both octants, and max keeps
    // the widest span. Trace for radius 1: half[0] = 1 and half[1] = 0, then x drops to 0 and the
    // loop ends.
    std::vector<int> half(radius + 1, 0);
    int x = radius, y = 0, d = 1 - radius;
    while (x >= y) {
        half[y] = std::max(half[y], x);
        half[x] = std::max(half[x], y);
        ++y;
        if (d < 0) {
            d += 2 * y + 1;
        } else {
            --x;
            d += 2 * (y - x) + 1;
        }
    }
    return half;
}

} // namespace

const ScreenMode ExitTransitionMode = {EnterTransition, LeaveNothing,   TickBelow, UpdateTransition,
                                       PreDrawBelow,    DrawTransition, kOverlayMode | kSilentSwitchIn};

void FillOutsideCircle(BITMAP* target, int cx, int cy, int radius, int colour)
{
    if (!target) return;
    const int right = target->w - 1;
    const int bottom = target->h - 1;
    if (radius <= 0) {
        rectfill(target, 0, 0, right, bottom, colour);
        return;
    }
    // rectfill and hline swap reversed coordinates, so empty spans are skipped.
    if (cy - radius - 1 >= 0) rectfill(target, 0, 0, right, std::min(bottom, cy - radius - 1), colour);
    if (cy + radius + 1 <= bottom) rectfill(target, 0, std::max(0, cy + radius + 1), right, bottom, colour);
    // For each row the circle crosses, the spans left of cx-w and right of cx+w are filled; for
    // example, at radius 1 on row cy the left span ends at cx-2.
    const std::vector<int> half = HalfWidths(radius);
    for (int dy = -radius; dy <= radius; ++dy) {
        const int y = cy + dy;
        if (y < 0 || y > bottom) continue;
        const int w = half[dy < 0 ? -dy : dy];
        if (cx - w - 1 >= 0) hline(target, 0, y, std::min(right, cx - w - 1), colour);
        if (cx + w + 1 <= right) hline(target, std::max(0, cx + w + 1), y, right, colour);
    }
}

ResultCode RunExitTransition()
{
    ScreenModeNode* caller = TopScreenMode();
    ResultCode result = RESULT_OK;
    if (!gTransition.ran) {
        // The flag is set before the mode runs, so a nested call during the transition does not
        // start a second one.
        gTransition.ran = true;
        result = RunScreenMode(&ExitTransitionMode, nullptr);
    }
    // caller was taken before the transition pushed its own node, so this finishes the mode that
    // was on top when the call was made.
    if (caller) caller->finished = -1;
    return result;
}
