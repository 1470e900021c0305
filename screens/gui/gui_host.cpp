/*
 * Runs the screen-mode steps over one component list, putting drag handling, input dispatch,
 * drawing and tooltips in a fixed order.
 */
#include "screens/gui/gui_host.h"

#include "platform/input/input_state.h"
#include "screens/gui/gui_component.h"
#include "screens/gui/gui_drag.h"
#include "screens/gui/gui_instance.h"
#include "screens/gui/gui_list.h"

void guiHostEnter(GuiComponentList* list)
{
    // Without this, a drag source left over from another screen could be dropped or dragged here.
    list->instance->dragSource = nullptr;
    guiListSetShown(list, true);
    guiListInvalidate(list);
}

ResultCode guiHostInput(GuiComponentList* list, GuiComponent** activatedOut, void* userArgument, int elapsedTicks)
{
    GuiComponent* activated = nullptr;
    // Runs before dispatch so a dragged window is already in place when members test the pointer.
    guiDragUpdate(list->instance);
    const ResultCode result = guiListDispatchInput(list, &activated, userArgument, elapsedTicks);
    guiDragEnd(list->instance);
    if (activated) UpdateInput();
    if (activatedOut) *activatedOut = activated;
    return result;
}

void guiHostErase(GuiComponentList* list) { guiListRestoreTooltipBackgrounds(list); }

void guiHostDraw(GuiComponentList* list, bool fullRedraw)
{
    if (fullRedraw) guiListInvalidate(list);
    guiListDraw(list);
    // Saved after the controls are drawn, so guiHostErase puts the controls back under each
    // tooltip.
    guiListSaveTooltipBackgrounds(list);
    guiListDrawTooltips(list);
}

void guiHostLeave(GuiComponentList* list)
{
    guiListRemoveTooltips(list);
    guiListSetShown(list, false);
}
