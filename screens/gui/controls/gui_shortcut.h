// A keyboard shortcut: an invisible component that activates another one (and
// holds it pressed while its key is down) or calls a function.
#pragma once

#include "screens/gui/gui_component.h"

// Modifier masks: the state is 1 with no modifier held, else the sum of the
// held ones. Without kGuiAnyOf the state must equal the mask, with it share a
// bit with it; kGuiAnyModifiers accepts every state.
enum GuiModifier : int {
    kGuiNoModifier = 1,
    kGuiShift = 2,
    kGuiCtrl = 4,
    kGuiAlt = 8, // alt or altgr
    kGuiAnyOf = 0x10,
    kGuiAnyModifiers = 31,
};

enum GuiTrigger : int {
    kGuiWhileHeld = 1,
    kGuiWhileUp = 2,
    kGuiOnPress = 3,
    kGuiOnRelease = 4,
};

struct GuiShortcut : GuiComponent {
    int key = 0; // Allegro key code
    int modifierMask = kGuiAnyModifiers;
    int trigger = kGuiOnPress;
    bool targetIsComponent = false;
    GuiComponent* targetComponent = nullptr;
    GuiClickHandler targetFunction = nullptr;
    bool holding = false; // this shortcut holds its target down
};

ResultCode guiCreateShortcut(GuiShortcut** out, GuiInstance* instance, int key, int modifierMask, int trigger,
                             GuiComponent* target, int flags = 0);
ResultCode guiCreateFunctionShortcut(GuiShortcut** out, GuiInstance* instance, int key, int modifierMask,
                                     int trigger, GuiClickHandler function, int flags = 0);
// Same key, mask, trigger and target, for another list.
ResultCode guiCopyShortcut(GuiShortcut** out, const GuiShortcut* shortcut, int flags = 0);

// The modifier state of the input snapshot.
int guiModifierState();
bool guiModifiersMatch(int mask, int state);
