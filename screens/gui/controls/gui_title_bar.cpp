/*
 * Builds a caption strip whose whole picture is made once, at creation: a bitmap filled with the
 * title bar colour with the caption written on it. Drawing only blits that bitmap at the strip's
 * absolute position, and activation does nothing. Pointer input only starts a drag of the
 * component and offers it as a drop. Destroying it frees the bitmap first, then the component.
 */
#include "screens/gui/controls/gui_title_bar.h"

#include <allegro.h>
#include <new>

#include "platform/display/display_state.h"
#include "platform/input/input_state.h"
#include "screens/gui/gui_drag.h"
#include "screens/gui/gui_instance.h"

namespace {

void DestroyTitleBar(GuiComponent* component)
{
    auto* bar = static_cast<GuiTitleBar*>(component);
    // The bitmap goes before guiFreeComponent, because that deletes the object that holds the
    // pointer.
    if (bar->bitmap) destroy_bitmap(bar->bitmap);
    bar->bitmap = nullptr;
    guiFreeComponent(bar);
}

// A click on the strip never does anything; the strip is there to be dragged.
ResultCode NoAction(GuiComponent*, void*, const GuiClickInfo&) { return RESULT_OK; }

// Every invalidation adds kGuiDraw, so whatever flags are passed, the next draw blits the bitmap
// again.
void InvalidateTitleBar(GuiComponent* component, std::uint32_t flags) { guiSetState(component, flags | kGuiDraw); }

// Only what dragging its window needs.
ResultCode TitleBarInput(GuiComponent* component, GuiComponent**, void*, int)
{
    // A disabled strip, or a pointer outside it, gets no drag or drop this update.
    if (!component->enabled || !RectContains(guiAbsoluteRect(component), PointerX(), PointerY())) return RESULT_OK;
    guiDragBegin(component);
    guiDrop(component);
    return RESULT_OK;
}

void DrawTitleBar(GuiComponent* component, std::uint32_t flags)
{
    auto* bar = static_cast<GuiTitleBar*>(component);
    BITMAP* target = bar->instance->target;
    // Draws only when kGuiDraw is among the flags and both bitmaps exist; other look flags are
    // ignored.
    if (!(flags & kGuiDraw) || !bar->bitmap || !target) return;
    const Rect at = guiAbsoluteRect(bar);
    blit(bar->bitmap, target, 0, 0, at.x, at.y, bar->bitmap->w, bar->bitmap->h);
}

const GuiHandlers kTitleBarHandlers = {DestroyTitleBar, NoAction,     InvalidateTitleBar,
                                       TitleBarInput,   DrawTitleBar, nullptr};

} // namespace

ResultCode guiCreateTitleBar(GuiTitleBar** out, GuiInstance* instance, const Rect& rect, const char* caption)
{
    if (!out) return ERR_SANITY;
    if (*out) return ERR_POINTER_OCCUPIED;
    // A zero or negative size is refused before any bitmap is asked for.
    if (rect.w <= 0 || rect.h <= 0) return ERR_SANITY;
    auto* bar = new (std::nothrow) GuiTitleBar{};
    if (!bar) return ERR_NO_MEMORY;
    guiInitComponent(bar, kGuiTitleBar, &kTitleBarHandlers, instance, rect, 0, nullptr, nullptr, 0);
    bar->bitmap = create_bitmap_ex(InternalDepth, rect.w, rect.h);
    // The component is in no list yet, so a plain delete is enough here.
    if (!bar->bitmap) {
        delete bar;
        return ERR_NO_MEMORY;
    }
    clear_to_color(bar->bitmap, instance->colours.titlebar);
    // A null or empty caption, or an instance without a font, leaves a plain strip; a background
    // of -1 keeps the fill showing behind the letters.
    if (caption && *caption && instance->font)
        textout_ex(bar->bitmap, instance->font, caption, 1, 1, instance->colours.titlebartext, -1);
    // Marks the new strip to be drawn the first time it is painted.
    guiSetState(bar, kGuiDraw);
    *out = bar;
    return RESULT_OK;
}
