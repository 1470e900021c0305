/*
 * Behaviour shared by every control. guiInitComponent fills the common fields, and
 * guiDestroyComponent goes through the control's destroy handler, which ends in guiFreeComponent.
 * Looks live as bits in redrawFlags: guiSetState and guiInvalidate set them, and guiDrawComponent
 * consumes them, then draws children and stipples disabled controls. guiPointerInput, called each
 * update, handles hover, the tooltip countdown, drag and drop, pressing, and activation on
 * release. Positions are relative to the owner, and guiAbsoluteRect sums them up the chain of
 * lists.
 */
#include "screens/gui/gui_component.h"

#include <allegro.h>

#include "platform/input/input_state.h"
#include "screens/gui/gui_drag.h"
#include "screens/gui/gui_instance.h"
#include "screens/gui/gui_list.h"
#include "screens/gui/windows/gui_tooltip.h"
#include "screens/gui/windows/gui_window.h"

namespace {

void SetLook(GuiComponent* component, std::uint32_t look) { guiInvalidate(component, look); }

// The look a component has when nothing holds it: hover while the pointer is
// over it.
void RestingLook(GuiComponent* component)
{
    // While something holds the component down (holdCount above 0), its look is not changed here.
    if (component->holdCount > 0) return;
    SetLook(component, component->hover ? kGuiLookHover : kGuiLookNormal);
}

void Leave(GuiComponent* component)
{
    guiRemoveTooltip(component);
    component->tooltipCountdown = 0;
    component->hover = false;
    component->pressed = false;
    // hover and pressed are cleared, but a held component keeps its pressed look.
    if (component->holdCount <= 0) SetLook(component, kGuiLookNormal);
}

void Press(GuiComponent* component)
{
    component->pressed = true;
    // Pressing closes any tooltip and stops its countdown.
    guiRemoveTooltip(component);
    component->tooltipCountdown = 0;
    SetLook(component, kGuiLookPressed);
}

} // namespace

ResultCode guiInitComponent(GuiComponent* component, int kind, const GuiHandlers* handlers, GuiInstance* instance,
                            const Rect& rect, int pointerButton, const char* tooltipText, GuiDropHandler dropHandler,
                            int flags)
{
    if (!component || !handlers || !instance) return ERR_SANITY;
    component->prev = component->next = nullptr;
    component->owner = nullptr;
    component->instance = instance;
    component->kind = kind;
    // kindRecord starts out pointing at the component itself.
    component->kindRecord = component;
    component->handlers = handlers;
    component->closesDialog = (flags & kGuiClosesDialog) != 0;
    component->masked = (flags & kGuiMasked) != 0;
    component->rect = rect;
    component->pointerButton = pointerButton;
    component->hover = component->pressed = false;
    component->holdCount = 0;
    component->enabled = true;
    // New components are hidden until shown.
    component->shown = false;
    component->disabledLook = false;
    component->redrawFlags = component->previousRedrawFlags = 0;
    component->tooltipWindow = nullptr;
    // A null tooltip becomes an empty text, which guiRunTooltipCountdown treats as no tooltip.
    component->tooltipText = tooltipText ? tooltipText : "";
    component->tooltipCountdown = 0;
    component->dropHandler = dropHandler;
    return RESULT_OK;
}

void guiFreeComponent(GuiComponent* component)
{
    if (!component) return;
    guiRemoveTooltip(component);
    // The component is unlinked from its owner list before the delete, so the list does not keep a
    // pointer to it.
    if (component->owner) guiListRemove(component->owner, component);
    // Nothing may go on pointing at it.
    if (component->instance && component->instance->dragSource == component) component->instance->dragSource = nullptr;
    delete component;
}

void guiDestroyComponent(GuiComponent* component)
{
    if (!component) return;
    // A destroy handler takes over the whole teardown, and must call guiFreeComponent itself, as
    // the title bar's does.
    if (component->handlers && component->handlers->destroy)
        component->handlers->destroy(component);
    else
        guiFreeComponent(component);
}

void guiSetState(GuiComponent* component, std::uint32_t flags)
{
    std::uint32_t look = 0;
    // At most one look is kept: pressed beats hover, which beats normal; flags with both hover and
    // normal bits give hover.
    if (flags & kGuiLookPressed)
        look = kGuiLookPressed;
    else if (flags & kGuiLookHover)
        look = kGuiLookHover;
    else if (flags & kGuiLookNormal)
        look = kGuiLookNormal;
    // Only the look bits are replaced; with no look bit in flags, the current look stays.
    if (look) component->redrawFlags = (component->redrawFlags & ~kGuiLooks) | look;
    if (flags & kGuiDisabledOn) {
        component->disabledLook = true;
        component->redrawFlags |= kGuiDraw;
    }
    if (flags & kGuiDisabledOff) {
        component->disabledLook = false;
        component->redrawFlags |= kGuiDraw;
    }
    // These bits are added to what is already pending; any other bit in flags that is not a look
    // or a disabled change is dropped.
    component->redrawFlags |= flags & (kGuiDraw | kGuiRestoreBackground | kGuiSaveBackground | kGuiToggleBevel);
}

void guiInvalidate(GuiComponent* component, std::uint32_t flags)
{
    // A control's own invalidate handler replaces the default, which always adds kGuiDraw.
    if (component->handlers->invalidate)
        component->handlers->invalidate(component, flags);
    else
        guiSetState(component, flags | kGuiDraw);
}

void guiEnable(GuiComponent* component)
{
    component->enabled = true;
    component->pressed = false;
    component->holdCount = 0;
    // Enabling also drops any hold and the pressed flag, so the control comes back in its resting
    // state.
    guiInvalidate(component, kGuiDisabledOff);
}

void guiDisable(GuiComponent* component)
{
    guiRemoveTooltip(component);
    component->holdCount = 0;
    component->tooltipCountdown = 0;
    component->hover = false;
    component->pressed = false;
    component->enabled = false;
    // A disabled control loses hover, pressed, holds and its tooltip, and is drawn normal with the
    // stipple over it.
    guiInvalidate(component, kGuiLookNormal | kGuiDisabledOn);
}

Rect guiAbsoluteRect(const GuiComponent* component)
{
    Rect r = component->rect;
    // Each owning component's position is added in turn; for example, a button at (10, 5) in a
    // window at (100, 50) whose own list has no owner gives (110, 55).
    for (const GuiComponentList* list = component->owner; list && list->owner; list = list->owner->owner) {
        r.x += list->owner->rect.x;
        r.y += list->owner->rect.y;
    }
    return r;
}

void guiSetTooltipText(GuiComponent* component, const char* text)
{
    guiRemoveTooltip(component);
    component->tooltipText = text ? text : "";
}

void guiRemoveTooltip(GuiComponent* component)
{
    GuiWindow* tooltip = component->tooltipWindow;
    // The field is cleared before the window is hidden and destroyed, so the component never
    // points at a window being destroyed.
    if (!tooltip) return;
    component->tooltipWindow = nullptr;
    guiHideWindow(tooltip);
    guiDestroyComponent(tooltip);
}

void guiRunTooltipCountdown(GuiComponent* component, int elapsedTicks)
{
    // Counts only while tooltips are on, there is text, no tooltip is open, and a countdown is
    // running.
    if (!component->instance->tooltipsEnabled || component->tooltipText.empty() || component->tooltipWindow ||
        component->tooltipCountdown <= 0)
        return;
    // For example, a countdown of 30 and 12 elapsed ticks leaves 18; a later update with 20
    // elapsed ticks reaches zero and shows the tooltip at the pointer.
    if (elapsedTicks < component->tooltipCountdown) {
        component->tooltipCountdown -= elapsedTicks;
        return;
    }
    component->tooltipCountdown = 0;
    guiShowTooltipAt(component, PointerX(), PointerY());
}

ResultCode guiPointerInput(GuiComponent* component, GuiComponent** activatedOut, void* userArgument,
                           int elapsedTicks, bool pictureOnly)
{
    // A disabled component ignores the pointer completely, even for leaving.
    if (!component->enabled) return RESULT_OK;
    const Rect area = guiAbsoluteRect(component);
    const int px = PointerX(), py = PointerY();
    if (!RectContains(area, px, py)) {
        if (component->hover) Leave(component);
        return RESULT_OK;
    }
    // Already hovering only advances the countdown; on entry the countdown restarts, and the
    // component shows pressed if its button is already held when the pointer arrives.
    if (component->hover) {
        guiRunTooltipCountdown(component, elapsedTicks);
    } else {
        component->hover = true;
        component->pressed = false;
        component->tooltipCountdown = component->instance->tooltipDelay;
        if (pictureOnly || !ButtonHeldDown(component->pointerButton))
            RestingLook(component);
        else
            Press(component);
    }
    // With pictureOnly, the component gets only hover and tooltips: no drag, drop, press or click.
    if (pictureOnly) return RESULT_OK;

    guiDragBegin(component);
    const ResultCode drop = guiDrop(component);
    if (ButtonPressed(component->pointerButton)) Press(component);
    const int released = ButtonReleased(component->pointerButton);
    if (!released) return RESULT_OK;

    ResultCode result = RESULT_OK;
    // A zero from guiDrop means a drop took the release and no click happens; otherwise, for
    // example, a pointer at (115, 60) over an area at (110, 55) gives click coordinates (5, 5).
    if (drop != 0) {
        const GuiClickInfo click{released, px - area.x, py - area.y};
        if (activatedOut) *activatedOut = component;
        // Tooltips of the whole owner list are closed before the activate handler runs.
        if (component->owner) guiListRemoveTooltips(component->owner);
        if (component->handlers->activate) result = component->handlers->activate(component, userArgument, click);
    }
    // Released over it, whether it clicked or a drop swallowed the click: it no
    // longer shows pressed unless its button is still held.
    if (RectContains(guiAbsoluteRect(component), PointerX(), PointerY())) {
        if (ButtonHeldDown(component->pointerButton)) {
            SetLook(component, kGuiLookPressed);
        } else {
            component->pressed = false;
            RestingLook(component);
        }
    }
    // Positive results from the activate handler are turned into RESULT_OK; only errors are passed
    // on.
    return result < 0 ? result : RESULT_OK;
}

void guiStipple(BITMAP* target, const Rect& rect, int colour)
{
    if (!target) return;
    // Every other pixel is set, with the start alternating by row (column 1 on even rows, column 0
    // on odd rows), so the colour lies over the component as a checkerboard.
    for (int row = 0; row < rect.h; ++row)
        for (int column = (row & 1) ? 0 : 1; column < rect.w; column += 2)
            putpixel(target, rect.x + column, rect.y + row, colour);
}

void guiDrawComponent(GuiComponent* component)
{
    if (component->handlers->draw) {
        // With two pages, the previous update's flags are drawn first, so the page being drawn
        // gets both its own missed changes and the current ones.
        if (component->instance->pageCount == 2) component->handlers->draw(component, component->previousRedrawFlags);
        component->handlers->draw(component, component->redrawFlags);
    }
    // Previous flags are kept only for two pages; with one page nothing is drawn twice.
    component->previousRedrawFlags = component->instance->pageCount == 2 ? component->redrawFlags : 0;
    component->redrawFlags = 0;
    if (component->handlers->drawChildren) component->handlers->drawChildren(component);
    // The stipple comes after the children, so it covers them too.
    if (component->disabledLook)
        guiStipple(component->instance->target, guiAbsoluteRect(component), component->instance->colours.controlsmedium);
}

void guiDrawBevel(BITMAP* target, const Rect& rect, int frames, const GuiBevelColours& colours)
{
    if (!target) return;
    for (int i = 0; i < frames; ++i) {
        // Frame i is inset by i pixels and the loop stops once the frame has collapsed; for
        // example, a rect 10 x 4 with 3 frames draws i = 0 and i = 1, then stops at i = 2 where y1
        // = 1 < y0 = 2.
        const int x0 = rect.x + i, y0 = rect.y + i;
        const int x1 = rect.x + rect.w - 1 - i, y1 = rect.y + rect.h - 1 - i;
        if (x1 < x0 || y1 < y0) return;
        hline(target, x0, y0, x1, colours.top);
        // The bottom line leaves out both corner pixels, which the verticals paint.
        if (x1 - 1 >= x0 + 1 && y1 > y0) hline(target, x0 + 1, y1, x1 - 1, colours.bottom);
        if (y1 > y0) {
            vline(target, x0, y0 + 1, y1, colours.left);
            vline(target, x1, y0 + 1, y1, colours.right);
        }
    }
}

GuiBevelColours guiRaised(const GuiInstance* instance)
{
    const GuiColours& c = instance->colours;
    // guiSunken below gives the same colours with light and dark swapped.
    return {c.controlslightvery, c.controlsdarkvery, c.controlslight, c.controlsdark};
}

GuiBevelColours guiSunken(const GuiInstance* instance)
{
    const GuiColours& c = instance->colours;
    return {c.controlsdarkvery, c.controlslightvery, c.controlsdark, c.controlslight};
}

GuiBevelColours guiFlat(const GuiInstance* instance)
{
    const int m = instance->colours.controlsmedium;
    // All four edges are the medium colour, so the frame takes space without showing any relief.
    return {m, m, m, m};
}
