/*
 * Tracks one drag at a time, stored in the instance. guiDragBegin records the source, the
 * pointer's start and the grab offset. guiDragUpdate moves a window whose title bar is the source.
 * guiDrop hands a release over another component to that component's drop handler, and guiDragEnd
 * clears the source. The host calls the update before input dispatch and the end after it, so
 * guiDrop still sees the source.
 */
#include "screens/gui/gui_drag.h"

#include <allegro.h>

#include "platform/input/input_state.h"
#include "screens/gui/gui_component.h"
#include "screens/gui/gui_instance.h"
#include "screens/gui/gui_list.h"
#include "screens/gui/windows/gui_window.h"

namespace {

// The screen position of the component's owner (0, 0 at the top level).
void OwnerOrigin(const GuiComponent* component, int& x, int& y)
{
    x = y = 0;
    // component->owner is the list; its owner is the component holding that list. A top-level list
    // has no such component.
    if (component->owner && component->owner->owner) {
        const Rect owner = guiAbsoluteRect(component->owner->owner);
        x = owner.x;
        y = owner.y;
    }
}

// The window a title bar drags, or nullptr.
GuiWindow* DraggedWindow(const GuiInstance* instance)
{
    const GuiComponent* source = instance->dragSource;
    // Only a title bar whose list belongs to a component counts; guiAsWindow decides whether that
    // component is a window.
    if (!source || source->kind != kGuiTitleBar || !source->owner || !source->owner->owner) return nullptr;
    return guiAsWindow(source->owner->owner);
}

// Puts the window's top-left corner at screen position (x, y).
void PlaceWindow(GuiWindow* window, int x, int y)
{
    int ox, oy;
    OwnerOrigin(window, ox, oy);
    // Converts a screen position into one relative to the owner, and moves the window only when
    // that changes. Example: owner at (100, 50) and target (130, 70) give rect (30, 20).
    if (window->rect.x != x - ox || window->rect.y != y - oy) guiMoveWindow(window, x - ox, y - oy, false);
}

} // namespace

void guiDragBegin(GuiComponent* component)
{
    const int button = ButtonPressed(0);
    if (!button) return;
    GuiInstance* instance = component->instance;
    instance->dragSource = component;
    instance->dragStartX = PointerX();
    instance->dragStartY = PointerY();
    int ox, oy;
    OwnerOrigin(component, ox, oy);
    // The pointer relative to the owner's origin, which for a title bar is its window's corner.
    // Example: window at (40, 30), press at (50, 35) gives grab (10, 5); with the pointer at (70,
    // 45), guiDragUpdate places the window at (60, 40).
    component->grabX = PointerX() - ox;
    component->grabY = PointerY() - oy;
    component->dragButton = button;
}

ResultCode guiDrop(GuiComponent* component)
{
    const int button = ButtonReleased(0);
    GuiComponent* source = component->instance->dragSource;
    // A release with no drag in progress, or a drop onto the source itself, gives -1, the same as
    // a missing handler.
    if (!button || !source || source == component || !component->dropHandler) return -1;
    const Rect area = guiAbsoluteRect(component);
    return component->dropHandler(component, source, GuiClickInfo{button, PointerX() - area.x, PointerY() - area.y});
}

void guiDragUpdate(GuiInstance* instance)
{
    GuiWindow* window = DraggedWindow(instance);
    const GuiComponent* source = instance->dragSource;
    if (KeyHeldDown(KEY_ESC)) {
        // The drag's start minus the grab is the window's screen corner when the drag began.
        if (window) PlaceWindow(window, instance->dragStartX - source->grabX, instance->dragStartY - source->grabY);
        // Only title-bar drags end on Esc; any other source stays until a button is released.
        if (source && source->kind == kGuiTitleBar) instance->dragSource = nullptr;
        return;
    }
    if (window) PlaceWindow(window, PointerX() - source->grabX, PointerY() - source->grabY);
}

void guiDragEnd(GuiInstance* instance)
{
    // Any released button ends the drag, not only dragButton.
    if (ButtonReleased(0)) instance->dragSource = nullptr;
}
