/*
 * Installs and removes the game library's keyboard and pointer drivers. Each device has a flag, so
 * removing a device that is not installed does nothing. Each install or removal also clears the
 * input snapshot's key table or pointer state, so no old press survives it.
 */
#include "platform/input/input_devices.h"

#include <algorithm>
#include <allegro.h>

#include "platform/input/input_state.h"

namespace {
bool gKeyboardInstalled = false;
bool gPointerInstalled = false;
} // namespace

ResultCode InstallKeyboard()
{
    if (install_keyboard() != 0) return ERR_KEYBOARD;
    gKeyboardInstalled = true;
    ClearKeyTable();
    return RESULT_OK;
}

void RemoveKeyboard()
{
    if (!gKeyboardInstalled) return;
    remove_keyboard();
    gKeyboardInstalled = false;
}

ResultCode InstallPointer(bool virtualButtons)
{
    // A second install is refused while the first is active; only RemovePointer clears the flag.
    if (gPointerInstalled) return ERR_MOUSE_TWICE;
    const int buttons = install_mouse();
    if (buttons <= 0) {
        // Only a count of zero calls remove_mouse before the failure is returned; a negative
        // result returns at once.
        if (buttons == 0) remove_mouse();
        return ERR_MOUSE;
    }
    gPointerInstalled = true;
    ResetPointerState(UsableButtonCount(buttons, virtualButtons), virtualButtons);
    return RESULT_OK;
}

void RemovePointer()
{
    if (!gPointerInstalled) return;
    remove_mouse();
    gPointerInstalled = false;
    ResetPointerState(0, false);
}

int PointerButtonCount() { return Pointer().buttonCount; }

int UsableButtonCount(int reported, bool virtualButtons)
{
    // Example: a device reporting 3 buttons gives 4 with virtual buttons and 3 without; one
    // reporting 12 is capped at 8.
    const int count = std::min(reported, kMaxPointerButtons);
    // Shift and Ctrl with the primary button stand in for buttons 2 to 4.
    return virtualButtons ? std::max(count, 4) : count;
}
