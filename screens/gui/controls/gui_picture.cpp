/*
 * Shows a bitmap as a GUI component, either pointing at a caller's bitmap or at its own copy,
 * which the picture frees. It draws only when a draw is asked for, blitting the whole displayed
 * bitmap at the component's absolute position, and its activation does nothing.
 * guiPictureSetBitmap keeps the same split: it copies into the own bitmap when there is one and
 * otherwise swaps the pointer.
 */
#include "screens/gui/controls/gui_picture.h"

#include <allegro.h>
#include <new>

#include "platform/display/display_state.h"
#include "screens/gui/gui_instance.h"

namespace {

void DestroyPicture(GuiComponent* component)
{
    auto* picture = static_cast<GuiPicture*>(component);
    // Only the own bitmap is freed; a shown caller's bitmap stays the caller's.
    if (picture->own) destroy_bitmap(picture->own);
    picture->own = picture->displayed = nullptr;
    guiFreeComponent(picture);
}

ResultCode NoAction(GuiComponent*, void*, const GuiClickInfo&) { return RESULT_OK; }

// Every invalidation asks for a draw.
void InvalidatePicture(GuiComponent* component, std::uint32_t flags) { guiSetState(component, flags | kGuiDraw); }

ResultCode PictureInput(GuiComponent* component, GuiComponent** activatedOut, void* userArgument, int elapsedTicks)
{
    return guiPointerInput(component, activatedOut, userArgument, elapsedTicks, true);
}

void DrawPicture(GuiComponent* component, std::uint32_t flags)
{
    auto* picture = static_cast<GuiPicture*>(component);
    BITMAP* target = picture->instance->target;
    // Skips when no draw was asked for, no bitmap is shown or the instance has no target. The
    // bitmap is blitted at full size, not cut to the rect.
    if (!(flags & kGuiDraw) || !picture->displayed || !target) return;
    const Rect at = guiAbsoluteRect(picture);
    if (picture->masked)
        masked_blit(picture->displayed, target, 0, 0, at.x, at.y, picture->displayed->w, picture->displayed->h);
    else
        blit(picture->displayed, target, 0, 0, at.x, at.y, picture->displayed->w, picture->displayed->h);
}

const GuiHandlers kPictureHandlers = {DestroyPicture, NoAction, InvalidatePicture, PictureInput, DrawPicture, nullptr};

} // namespace

ResultCode guiCreatePicture(GuiPicture** out, GuiInstance* instance, const Rect& rect, BITMAP* source, bool copy,
                            int copyWidth, int copyHeight, const char* tooltipText, GuiDropHandler dropHandler,
                            int flags)
{
    if (!out) return ERR_SANITY;
    if (*out) return ERR_POINTER_OCCUPIED;
    auto* picture = new (std::nothrow) GuiPicture{};
    if (!picture) return ERR_NO_MEMORY;
    guiInitComponent(picture, kGuiPicture, &kPictureHandlers, instance, rect, 0, tooltipText, dropHandler, flags);
    if (copy) {
        // An own copy needs a positive size; a zero or negative size fails and the picture is
        // freed.
        if (copyWidth <= 0 || copyHeight <= 0) {
            delete picture;
            return ERR_SANITY;
        }
        picture->own = create_bitmap_ex(InternalDepth, copyWidth, copyHeight);
        if (!picture->own) {
            delete picture;
            return ERR_NO_MEMORY;
        }
        // The copy starts cleared, so any part the source does not cover stays blank, and with no
        // source all of it does.
        clear_bitmap(picture->own);
        if (source) blit(source, picture->own, 0, 0, 0, 0, copyWidth, copyHeight);
        picture->displayed = picture->own;
    } else {
        picture->displayed = source;
    }
    guiSetState(picture, kGuiDraw);
    *out = picture;
    return RESULT_OK;
}

void guiPictureSetBitmap(GuiPicture* picture, BITMAP* bitmap)
{
    if (picture->own) {
        // Copies at the own bitmap's size, and nullptr leaves that bitmap as it was. Without an
        // own bitmap, nullptr makes the picture draw nothing.
        if (bitmap) blit(bitmap, picture->own, 0, 0, 0, 0, picture->own->w, picture->own->h);
    } else {
        picture->displayed = bitmap;
    }
    guiSetState(picture, kGuiDraw);
}

BITMAP* guiPictureGetBitmap(const GuiPicture* picture) { return picture->displayed; }

void guiPictureSetState(GuiPicture* picture, std::uint32_t flags) { InvalidatePicture(picture, flags); }
