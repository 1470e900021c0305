/*
 * Keyboard shortcuts as size-less GUI components, whose input step checks a key, its trigger and
 * the held modifiers on each input pass. A shortcut either activates another component, showing
 * its pressed look while the key is held, or calls a click function with itself as the component.
 * Input runs Hold before testing whether the shortcut fires, then clears the list's tooltips and
 * activates. guiModifierState and guiModifiersMatch give the modifier rule both steps use.
 */
#include "screens/gui/controls/gui_shortcut.h"

#include <allegro.h>
#include <new>

#include "platform/input/input_state.h"
#include "screens/gui/controls/gui_button.h"
#include "screens/gui/gui_list.h"

namespace {

bool ShiftHeld() { return KeyHeldDown(KEY_LSHIFT) || KeyHeldDown(KEY_RSHIFT); }
bool CtrlHeld() { return KeyHeldDown(KEY_LCONTROL) || KeyHeldDown(KEY_RCONTROL); }
bool AltHeld() { return KeyHeldDown(KEY_ALT) || KeyHeldDown(KEY_ALTGR); }

const int kShiftKeys[] = {KEY_LSHIFT, KEY_RSHIFT};
const int kCtrlKeys[] = {KEY_LCONTROL, KEY_RCONTROL};
const int kAltKeys[] = {KEY_ALT, KEY_ALTGR};

template <std::size_t N> bool AnyPressed(const int (&keys)[N])
{
    for (int k : keys)
        if (KeyPressed(k)) return true;
    return false;
}
template <std::size_t N> bool AnyReleased(const int (&keys)[N])
{
    for (int k : keys)
        if (KeyReleased(k)) return true;
    return false;
}

bool ModifierChanged()
{
    // True when any Shift, Ctrl or Alt key went down or came up in this input step.
    return AnyPressed(kShiftKeys) || AnyPressed(kCtrlKeys) || AnyPressed(kAltKeys) || AnyReleased(kShiftKeys) ||
           AnyReleased(kCtrlKeys) || AnyReleased(kAltKeys);
}

// The state a modifier change gives: none left held counts as no modifier,
// else the modifiers that went down now.
int ChangedModifierState()
{
    // With Shift held and Ctrl pressed now, the result is kGuiCtrl alone. After a release that
    // leaves another modifier held and none newly pressed, it is 0.
    if (!ShiftHeld() && !CtrlHeld() && !AltHeld()) return kGuiNoModifier;
    int state = 0;
    if (AnyPressed(kShiftKeys)) state += kGuiShift;
    if (AnyPressed(kCtrlKeys)) state += kGuiCtrl;
    if (AnyPressed(kAltKeys)) state += kGuiAlt;
    return state;
}

bool KeyInTriggerState(int key, int trigger)
{
    switch (trigger) {
    case kGuiWhileHeld: return KeyHeldDown(key);
    case kGuiWhileUp: return KeyHeldUp(key);
    case kGuiOnPress: return KeyPressed(key);
    case kGuiOnRelease: return KeyReleased(key);
    // An unknown trigger never fires.
    default: return false;
    }
}

bool Fires(const GuiShortcut* shortcut)
{
    return KeyInTriggerState(shortcut->key, shortcut->trigger) &&
           guiModifiersMatch(shortcut->modifierMask, guiModifierState());
}

void DestroyShortcut(GuiComponent* component) { guiFreeComponent(component); }

// The call without the key test, so that a shortcut can target another one.
ResultCode ActivateShortcut(GuiComponent* component, void* userArgument, const GuiClickInfo&)
{
    auto* shortcut = static_cast<GuiShortcut*>(component);
    // The other component's activate runs with an empty click, and the shortcut itself is not
    // recorded as last activated here.
    if (shortcut->targetIsComponent) {
        GuiComponent* target = shortcut->targetComponent;
        if (!target || !target->handlers->activate) return RESULT_OK;
        const ResultCode result = target->handlers->activate(target, userArgument, GuiClickInfo{});
        return result < 0 ? result : RESULT_OK;
    }
    // Without a target nothing happens, and the result is success.
    if (!shortcut->targetFunction) return RESULT_OK;
    // The function receives the shortcut itself as its component.
    const ResultCode result = shortcut->targetFunction(shortcut, userArgument, GuiClickInfo{});
    if (result < 0) return result;
    if (shortcut->owner) shortcut->owner->lastActivated = shortcut;
    return RESULT_OK;
}

void Hold(GuiShortcut* shortcut, GuiComponent* target)
{
    // holdCount counts every shortcut holding the target, so the target stays pressed until the
    // last one lets go.
    const int before = target->holdCount;
    if (shortcut->holding) {
        // A hold ends when the key comes up or the modifiers stop matching, and the count never
        // drops below zero.
        if (!KeyHeldDown(shortcut->key) || !guiModifiersMatch(shortcut->modifierMask, guiModifierState())) {
            shortcut->holding = false;
            if (target->holdCount > 0) --target->holdCount;
        }
    } else {
        bool start = KeyPressed(shortcut->key) && guiModifiersMatch(shortcut->modifierMask, guiModifierState());
        // Except for press triggers, a key that is already down also starts a hold when the
        // modifiers change into a match. Holding the key and then pressing Shift starts a Shift
        // shortcut's hold.
        if (!start && shortcut->trigger != kGuiOnPress && KeyHeldDown(shortcut->key) && ModifierChanged())
            start = guiModifiersMatch(shortcut->modifierMask, ChangedModifierState());
        if (start) {
            shortcut->holding = true;
            ++target->holdCount;
        }
    }
    // A target pressed by the pointer keeps its own look. Otherwise it is redrawn only when it
    // changes between held and not held.
    if (target->pressed) return;
    if (before == 0 && target->holdCount > 0)
        guiInvalidate(target, kGuiLookPressed);
    else if (before > 0 && target->holdCount == 0)
        guiInvalidate(target, target->hover ? kGuiLookHover : kGuiLookNormal);
}

ResultCode ShortcutInput(GuiComponent* component, GuiComponent** activatedOut, void* userArgument, int)
{
    auto* shortcut = static_cast<GuiShortcut*>(component);
    // A disabled shortcut neither holds nor fires, and a missing or disabled target has the same
    // effect.
    if (!shortcut->enabled) return RESULT_OK;
    if (shortcut->targetIsComponent) {
        GuiComponent* target = shortcut->targetComponent;
        if (!target || !target->enabled) return RESULT_OK;
        // The hold is updated before the fire test, so the pressed look follows the key even on
        // steps where the trigger is not met.
        Hold(shortcut, target);
        if (!Fires(shortcut)) return RESULT_OK;
        // Only a button target is reported as activated; other targets still run.
        if (guiAsButton(target) && activatedOut) *activatedOut = target;
    } else {
        if (!Fires(shortcut)) return RESULT_OK;
        if (activatedOut) *activatedOut = shortcut;
    }
    // The owner list's tooltips are removed before the activation.
    if (shortcut->owner) guiListRemoveTooltips(shortcut->owner);
    return ActivateShortcut(shortcut, userArgument, GuiClickInfo{});
}

const GuiHandlers kShortcutHandlers = {DestroyShortcut, ActivateShortcut, nullptr, ShortcutInput, nullptr, nullptr};

ResultCode Make(GuiShortcut** out, GuiInstance* instance, int key, int modifierMask, int trigger, int flags)
{
    if (!out) return ERR_SANITY;
    if (*out) return ERR_POINTER_OCCUPIED;
    auto* shortcut = new (std::nothrow) GuiShortcut{};
    if (!shortcut) return ERR_NO_MEMORY;
    // A shortcut has an empty rect, no pointer button and no tooltip.
    guiInitComponent(shortcut, kGuiShortcut, &kShortcutHandlers, instance, Rect{}, 0, nullptr, nullptr, flags);
    shortcut->key = key;
    shortcut->modifierMask = modifierMask;
    shortcut->trigger = trigger;
    *out = shortcut;
    return RESULT_OK;
}

} // namespace

ResultCode guiCreateShortcut(GuiShortcut** out, GuiInstance* instance, int key, int modifierMask, int trigger,
                             GuiComponent* target, int flags)
{
    const ResultCode result = Make(out, instance, key, modifierMask, trigger, flags);
    if (result < 0) return result;
    (*out)->targetIsComponent = true;
    (*out)->targetComponent = target;
    return RESULT_OK;
}

ResultCode guiCreateFunctionShortcut(GuiShortcut** out, GuiInstance* instance, int key, int modifierMask,
                                     int trigger, GuiClickHandler function, int flags)
{
    const ResultCode result = Make(out, instance, key, modifierMask, trigger, flags);
    if (result < 0) return result;
    (*out)->targetFunction = function;
    return RESULT_OK;
}

ResultCode guiCopyShortcut(GuiShortcut** out, const GuiShortcut* shortcut, int flags)
{
    if (!shortcut) return ERR_SANITY;
    // The copy takes the source's instance, key, modifiers, trigger and target, but gets its own
    // flags and starts with no hold.
    const ResultCode result =
        Make(out, shortcut->instance, shortcut->key, shortcut->modifierMask, shortcut->trigger, flags);
    if (result < 0) return result;
    (*out)->targetIsComponent = shortcut->targetIsComponent;
    (*out)->targetComponent = shortcut->targetComponent;
    (*out)->targetFunction = shortcut->targetFunction;
    return RESULT_OK;
}

int guiModifierState()
{
    int state = 0;
    if (ShiftHeld()) state += kGuiShift;
    if (CtrlHeld()) state += kGuiCtrl;
    if (AltHeld()) state += kGuiAlt;
    // With no modifier held the state is kGuiNoModifier, not 0.
    return state ? state : kGuiNoModifier;
}

bool guiModifiersMatch(int mask, int state)
{
    // With kGuiAnyOf, sharing one bit of the low four with the state is enough, so
    // Shift|Ctrl|kGuiAnyOf matches Shift alone. Otherwise the state must equal the mask, so
    // kGuiShift fails while Ctrl is also held.
    if (mask & kGuiAnyOf) return (mask & state & 0xF) != 0;
    return state == mask;
}
