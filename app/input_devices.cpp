/*
 * Installs and removes the library's keyboard and mouse, keeping flags so that each removal only
 * acts after a successful install and a second pointer install is refused.
 */
#include "input_devices.h"

#include <algorithm>
#include <allegro.h>

namespace {
bool gKeyboardInstalled = false;
bool gPointerInstalled = false;
int gButtonCount = 0;
} // namespace

ResultCode InstallKeyboard()
{
    if (install_keyboard() != 0) return ERR_KEYBOARD;
    gKeyboardInstalled = true;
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
    if (gPointerInstalled) return ERR_MOUSE_TWICE;
    const int buttons = install_mouse();
    if (buttons <= 0) {
        // On zero the mouse is removed again before the failure is returned; a negative result is
        // returned without removing anything.
        if (buttons == 0) remove_mouse();
        return ERR_MOUSE;
    }
    gPointerInstalled = true;
    // Capped at 8, and with virtual buttons raised to at least 4, so 2 reported buttons give 4 and
    // 9 give 8.
    gButtonCount = std::min(buttons, 8);
    if (virtualButtons) gButtonCount = std::max(gButtonCount, 4);
    return RESULT_OK;
}

void RemovePointer()
{
    if (!gPointerInstalled) return;
    remove_mouse();
    gPointerInstalled = false;
    gButtonCount = 0;
}

int PointerButtonCount() { return gButtonCount; }
