/*
 * Holds the atomic counters and flags that the game library's timer and window callbacks change,
 * plus the assertion handler. The hooks only add or store. END_OF_FUNCTION marks where the timer
 * and close hooks end, for the library's memory locking.
 */
#include "platform/loop/process_hooks.h"

#include <allegro.h>
#include <cstdlib>

#include "ground/settings/settings.h"
#include "platform/display/display_state.h"
#include "ground/text_format.h"
#include "ground/errors/user_messages.h"

std::atomic<std::int32_t> PendingTicks{0};
std::atomic<std::int32_t> TenthTicks{0};
std::atomic<std::int32_t> CloseRequested{0};
std::atomic<std::int32_t> DisplaySwitchedIn{0};

void TickTimerHook() { PendingTicks.fetch_add(1); }
END_OF_FUNCTION(TickTimerHook)

void TenthTimerHook() { TenthTicks.fetch_add(1); }
END_OF_FUNCTION(TenthTimerHook)

void CloseButtonHook() { CloseRequested.store(-1); }
END_OF_FUNCTION(CloseButtonHook)

void DisplaySwitchInHook() { DisplaySwitchedIn.store(-1); }

namespace {
void (*gSwitchOutAction)() = nullptr;
}

void SetDisplaySwitchOutAction(void (*action)()) { gSwitchOutAction = action; }

void DisplaySwitchOutHook()
{
    // With no action set, leaving the display does nothing here.
    if (gSwitchOutAction) gSwitchOutAction();
}

namespace {
int gAssertDepth = 0;
}

int AssertionHook(const char* message)
{
    // The depth counts nested assertions: only the outermost one shows a box, and one raised while
    // that box is open is printed instead.
    ++gAssertDepth;
    if (std::getenv("ALLEGRO_ASSERT")) {
        // The library writes the assertion to the file the variable names.
        --gAssertDepth;
        // Returning 0 leaves the assertion to the library.
        return 0;
    }
    if (MessageBoxesAvailable()) {
        // The frame being drawn holds the target; the box needs it.
        if (!settings::forcedisableacquire && DrawTarget) release_bitmap(DrawTarget);
        if (gAssertDepth == 1) {
            ShowMessageBox({BoxInstance::Error, "Oh sugar!", "Houston, we have a problem!", kBoxCentreRememberModal,
                            message ? message : ""});
        } else {
            PrintToStdout(FormatText("ASSERT FAILURE!: %s\n", message ? message : ""));
        }
    }
    --gAssertDepth;
    // 1 is returned even when no message box can be shown, and then nothing is shown.
    return 1;
}
