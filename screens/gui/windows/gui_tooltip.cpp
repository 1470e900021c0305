/*
 * Builds tooltip windows. guiCreateTooltipWindow wraps the text to the screen width less a margin
 * and draws it with a border on a bitmap of exactly that size, then hands the bitmap to a new
 * window. guiShowTooltipAt creates the tooltip below and to the right of the pointer, moves it to
 * stay on the screen, and shows it.
 */
#include "screens/gui/windows/gui_tooltip.h"

#include <allegro.h>

#include "platform/display/display_state.h"
#include "screens/gui/gui_component.h"
#include "screens/gui/gui_instance.h"
#include "screens/gui/gui_text.h"
#include "screens/gui/windows/gui_window.h"

namespace {
// Text is wrapped to 104 pixels less than the screen width.
constexpr int kWrapMargin = 104;
constexpr int kOffsetX = 8;
constexpr int kOffsetY = 12;
} // namespace

ResultCode guiCreateTooltipWindow(GuiWindow** out, const char* text, GuiInstance* instance, int x, int y, int flags)
{
    if (!out || !instance) return ERR_SANITY;
    if (*out) return ERR_POINTER_OCCUPIED;
    if (!instance->font) return ERR_GUI_NOT_INITIALISED;
    FONT* font = instance->font;
    const GuiWrappedText wrapped = guiWrapText(font, text ? text : "", guiScreenWidth() - kWrapMargin);
    const int textHeight = static_cast<int>(wrapped.lines.size()) * text_height(font);
    // Adds one pixel of border and one of padding on each side. Text 50 pixels wide gives a
    // 54-pixel bitmap: the border runs 0 to 53, the fill 1 to 52, and the text starts at 2.
    const int width = wrapped.widest + 4;
    const int height = textHeight + 4;
    BITMAP* face = create_bitmap_ex(InternalDepth, width, height);
    if (!face) return ERR_GENERAL;
    const GuiColours& c = instance->colours;
    rectfill(face, 1, 1, wrapped.widest + 2, textHeight + 2, c.tooltipbackground);
    rect(face, 0, 0, wrapped.widest + 3, textHeight + 3, c.tooltipborder);
    guiDrawWrappedText(face, font, wrapped, 2, 2, wrapped.widest, c.tooltiptext, -1);
    const ResultCode result = guiCreateWindowWithFace(out, face, nullptr, instance, x, y, flags);
    // The window didn't take the face, so it is freed here.
    if (result < 0) {
        destroy_bitmap(face);
        return result;
    }
    (*out)->bDlgCreatedBitmap = -1;
    return RESULT_OK;
}

ResultCode guiShowTooltipAt(GuiComponent* component, int px, int py)
{
    // A component shows one tooltip at a time, and an empty text shows none.
    if (component->tooltipWindow || component->tooltipText.empty()) return RESULT_OK;
    GuiWindow* tooltip = nullptr;
    const ResultCode result = guiCreateTooltipWindow(&tooltip, component->tooltipText.c_str(), component->instance,
                                                     px + kOffsetX, py + kOffsetY, kGuiRememberBackground);
    if (result < 0) return result;
    // Kept on the screen, touching the edge it would cross.
    if (tooltip->rect.x + tooltip->rect.w >= guiScreenWidth()) tooltip->rect.x = guiScreenWidth() - tooltip->rect.w;
    if (tooltip->rect.y + tooltip->rect.h >= guiScreenHeight())
        tooltip->rect.y = guiScreenHeight() - tooltip->rect.h;
    // The checks against 0 come last, so a tooltip larger than the screen starts at its left or
    // top edge.
    if (tooltip->rect.x < 0) tooltip->rect.x = 0;
    if (tooltip->rect.y < 0) tooltip->rect.y = 0;
    component->tooltipWindow = tooltip;
    guiShowWindow(tooltip);
    return RESULT_OK;
}
