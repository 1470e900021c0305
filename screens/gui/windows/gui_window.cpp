/*
 * Builds GUI windows, which are a face bitmap with a list of child components drawn over it, and
 * supplies the handler table that generic component code calls for input, invalidation, drawing
 * and destruction. The creation functions layer on each other: the plain and message builders
 * paint a face bitmap, hand it to guiCreateWindowWithFace, and that calls guiCreateWindow. Windows
 * created with kGuiRememberBackground keep one background buffer and one saved rectangle per
 * display page. DrawWindow restores, saves and draws against the instance's current page. Show and
 * hide reach the instance's callbacks, which can be guiPagedShowWindow and guiPagedHideWindow, and
 * those repeat a draw step on every page of the frame presenter.
 */
#include "screens/gui/windows/gui_window.h"

#include <algorithm>
#include <allegro.h>
#include <new>

#include "platform/display/display_state.h"
#include "platform/display/frame_presenter.h"
#include "screens/gui/controls/gui_title_bar.h"
#include "screens/gui/gui_core.h"
#include "screens/gui/gui_instance.h"
#include "screens/gui/gui_list.h"
#include "screens/gui/gui_text.h"

namespace {

// Nulls each pointer after freeing it, so calling this twice, or on a window whose buffers were
// never made, does nothing.
void FreeBuffers(GuiWindow* window)
{
    for (BITMAP*& buffer : window->background) {
        if (buffer) destroy_bitmap(buffer);
        buffer = nullptr;
    }
}

// The face is freed only when bDlgCreatedBitmap is nonzero, which plain and message windows set to
// -1. A face passed to guiCreateWindowWithFace stays with its caller.
void DestroyWindow(GuiComponent* component)
{
    auto* window = static_cast<GuiWindow*>(component);
    if (window->bDlgCreatedBitmap && window->face) destroy_bitmap(window->face);
    window->face = nullptr;
    FreeBuffers(window);
    // The children stay their creator's, no longer placed in this window.
    if (window->children && window->children->owner == window) window->children->owner = nullptr;
    guiFreeComponent(window);
}

ResultCode NoAction(GuiComponent*, void*, const GuiClickInfo&) { return RESULT_OK; }

// kGuiDraw is always added, so guiRedrawWindow also invalidates the children.
void InvalidateWindow(GuiComponent* component, std::uint32_t flags)
{
    guiRedrawWindow(static_cast<GuiWindow*>(component), flags | kGuiDraw);
}

ResultCode WindowInput(GuiComponent* component, GuiComponent** activatedOut, void* userArgument, int elapsedTicks)
{
    auto* window = static_cast<GuiWindow*>(component);
    // A disabled or childless window swallows input and reports RESULT_OK.
    if (!window->enabled || !window->children) return RESULT_OK;
    return guiListDispatchInput(window->children, activatedOut, userArgument, elapsedTicks);
}

// Checking the first buffer is enough, because guiCreateWindow either makes all buffers or frees
// all of them.
bool HasBuffers(const GuiWindow* window) { return window->background[0] != nullptr; }

// Runs up to three steps in order: put back what lay under the old rectangle, copy what lies under
// the current one, then draw the face. After a move this clears the old spot before the new one is
// saved. Each page has its own buffer and saved rectangle because each page held different pixels.
void DrawWindow(GuiComponent* component, std::uint32_t flags)
{
    auto* window = static_cast<GuiWindow*>(component);
    BITMAP* target = window->instance->target;
    if (!target) return;
    const int page = window->instance->pageIndex;
    // An empty saved rectangle means nothing was saved on this page, so there is nothing to
    // restore.
    if ((flags & kGuiRestoreBackground) && HasBuffers(window) && !RectEmpty(window->savedRect[page])) {
        const Rect& r = window->savedRect[page];
        blit(window->background[page], target, 0, 0, r.x, r.y, r.w, r.h);
    }
    const Rect at = guiAbsoluteRect(window);
    if ((flags & kGuiSaveBackground) && HasBuffers(window)) {
        blit(target, window->background[page], at.x, at.y, 0, 0, at.w, at.h);
        window->savedRect[page] = at;
    }
    // With maskedFace set, the mask-colour pixels of the face let the screen show through.
    if ((flags & kGuiDraw) && window->face) {
        if (window->maskedFace)
            masked_blit(window->face, target, 0, 0, at.x, at.y, window->face->w, window->face->h);
        else
            blit(window->face, target, 0, 0, at.x, at.y, window->face->w, window->face->h);
    }
}

void DrawWindowChildren(GuiComponent* component)
{
    auto* window = static_cast<GuiWindow*>(component);
    if (window->children) guiListDraw(window->children);
}

// This table is how generic component code reaches window behaviour. Every window built here
// points at it.
const GuiHandlers kWindowHandlers = {DestroyWindow, NoAction,   InvalidateWindow,
                                     WindowInput,   DrawWindow, DrawWindowChildren};

// Draws the children as they look now, without touching what the next draw
// pass owes them.
void DrawChildrenNow(GuiWindow* window)
{
    if (!window->children) return;
    guiListForEach(window->children, [](GuiComponent* child) {
        guiInvalidate(child, 0);
        if (child->handlers->draw) child->handlers->draw(child, child->redrawFlags);
        if (child->handlers->drawChildren) child->handlers->drawChildren(child);
        return true;
    });
}

// Runs step once per page: on each page of the presenter in turn, or once on
// the instance's own target when nothing presents frames (tests, pictures).
template <typename Step> void OnEveryPage(GuiInstance* instance, Step&& step)
{
    // Without a presenter there is one target, so the step runs once and no frame is begun.
    if (!CurrentFramePresenter()) {
        step();
        return;
    }
    for (int i = 0; i < PageCount(); ++i) {
        BeginFrame();
        guiSetTarget(instance, DrawTarget);
        guiSetPages(instance, PageCount(), CurrentPage());
        step();
        EndFrame();
        // After EndFrame the current page has changed, so the instance is pointed at the new draw
        // target and page before the next pass or the caller continues.
        guiPageChanged(CurrentPage(), DrawTarget);
        guiSetTarget(instance, DrawTarget);
        guiSetPages(instance, PageCount(), CurrentPage());
    }
}

} // namespace

// Fails before allocating anything on a missing output or instance, an output pointer that is
// already set, a child list from another instance, or a non-positive size.
ResultCode guiCreateWindow(GuiWindow** out, GuiComponentList* children, GuiInstance* instance, int x, int y,
                           int width, int height, int flags)
{
    if (!out || !instance) return ERR_SANITY;
    if (*out) return ERR_POINTER_OCCUPIED;
    if (children && children->instance != instance) return ERR_GUI_MIXED_INSTANCES;
    if (width <= 0 || height <= 0) return ERR_SANITY;
    auto* window = new (std::nothrow) GuiWindow{};
    if (!window) return ERR_NO_MEMORY;
    // x and y become offsets from the centred position. For example, a 200-wide window on a
    // 640-wide screen with x = 10 gets x = 10 + 220 = 230.
    if (flags & kGuiCentre) {
        x += (guiScreenWidth() - width) / 2;
        y += (guiScreenHeight() - height) / 2;
    }
    guiInitComponent(window, kGuiWindow, &kWindowHandlers, instance, Rect{x, y, width, height}, 0, nullptr, nullptr,
                     0);
    // Every page buffer has the window's size at InternalDepth. If any allocation fails, the
    // buffers already made are freed and the window is deleted, so nothing is left behind.
    if (flags & kGuiRememberBackground) {
        for (BITMAP*& buffer : window->background) {
            buffer = create_bitmap_ex(InternalDepth, width, height);
            if (!buffer) {
                FreeBuffers(window);
                delete window;
                return ERR_GENERAL;
            }
        }
    }
    // These fields store the masked flag value, such as 0x80000, not 1. Only maskedFace is reduced
    // to a bool.
    window->bPressingButtonOutsideClosesDialog = flags & kGuiPressOutsideCloses;
    window->bCritical = flags & kGuiCritical;
    window->bModal = flags & kGuiModal;
    window->maskedFace = (flags & kGuiMaskedFace) != 0;
    window->children = children;
    // The list now points back at this window; DestroyWindow clears that link again.
    if (children) children->owner = window;
    *out = window;
    return RESULT_OK;
}

// The window's size is taken from the face. The face stays the caller's: bDlgCreatedBitmap is 0,
// so DestroyWindow leaves it alone.
ResultCode guiCreateWindowWithFace(GuiWindow** out, BITMAP* face, GuiComponentList* children, GuiInstance* instance,
                                   int x, int y, int flags)
{
    if (!face) return ERR_SANITY;
    const ResultCode result = guiCreateWindow(out, children, instance, x, y, face->w, face->h, flags);
    if (result < 0) return result;
    (*out)->face = face;
    (*out)->bDlgCreatedBitmap = 0;
    return RESULT_OK;
}

ResultCode guiCreatePlainWindow(GuiWindow** out, GuiComponentList* children, GuiInstance* instance, int x, int y,
                                int width, int height, int flags)
{
    if (!instance || width <= 0 || height <= 0) return ERR_SANITY;
    BITMAP* face = create_bitmap_ex(InternalDepth, width, height);
    if (!face) return ERR_GENERAL;
    clear_to_color(face, instance->colours.controlsmedium);
    guiDrawBevel(face, Rect{0, 0, width, height}, 1, guiRaised(instance));
    const ResultCode result = guiCreateWindowWithFace(out, face, children, instance, x, y, flags);
    // The window was never made, so the face is freed here. Once creation succeeds, the -1 below
    // hands the face to the window.
    if (result < 0) {
        destroy_bitmap(face);
        return result;
    }
    (*out)->bDlgCreatedBitmap = -1;
    return RESULT_OK;
}

// Layout goes top to bottom: optional title band, wrapped text, then the buttons already in
// children. Width is the largest of the button box, the text and the title. For example, with
// marginY 4, a line height of 8, three lines and a title: titleHeight is 10, textY is 15, and the
// text ends at 39. The buttons go at 43 and the height is 43 + buttons.h + 5.
ResultCode guiCreateMessageWindow(GuiWindow** out, GuiComponentList* children, const char* text,
                                  GuiInstance* instance, int textColour, int textBackground, int x, int y,
                                  int marginX, int marginY, const char* title, int flags)
{
    if (!out || !instance) return ERR_SANITY;
    if (*out) return ERR_POINTER_OCCUPIED;
    if (!instance->font) return ERR_GUI_NOT_INITIALISED;
    if (children && children->instance != instance) return ERR_GUI_MIXED_INSTANCES;
    FONT* font = instance->font;
    const int lineHeight = text_height(font);
    const int sideMargin = marginX + 1;
    const GuiWrappedText wrapped =
        guiWrapText(font, text ? text : "", guiScreenWidth() - 2 * sideMargin);
    const int lines = static_cast<int>(wrapped.lines.size());
    const int textWidth = wrapped.widest + 2 * sideMargin;
    const int textHeight = lines * lineHeight + marginY + 1;
    const bool hasTitle = title != nullptr;
    const int titleHeight = hasTitle ? lineHeight + 2 : 0;
    const int titleNeed = hasTitle ? text_length(font, title) + 4 : 0;

    const Rect buttons = children ? guiListBoundingBox(children) : Rect{};
    const bool hasButtons = !RectEmpty(buttons);
    const int boxWidth = hasButtons ? buttons.w + 2 * sideMargin : 0;
    const int width = std::max({boxWidth, textWidth, titleNeed});
    // When buttons or the title make the window wider than the text, the text block is centred in
    // the extra space.
    const int textX = sideMargin + (width - textWidth) / 2;
    const int textY = titleHeight + marginY + 1;
    int height = textY + lines * lineHeight + marginY + 1;
    if (hasButtons) {
        // Buttons stand marginY below the text, centred under it.
        const int buttonsX = sideMargin + (width - boxWidth) / 2;
        const int buttonsY = titleHeight + marginY + textHeight;
        // Shifts the children by the difference between their current box origin and the wanted
        // (buttonsX, buttonsY), placing them marginY below the text.
        guiListShift(children, buttons.x - buttonsX, buttons.y - buttonsY);
        height = buttonsY + buttons.h + marginY + 1;
    }

    BITMAP* face = create_bitmap_ex(InternalDepth, width, height);
    if (!face) return ERR_GENERAL;
    clear_to_color(face, instance->colours.controlsmedium);
    guiDrawBevel(face, Rect{0, 0, width, height}, 1, guiRaised(instance));
    guiDrawWrappedText(face, font, wrapped, textX, textY, wrapped.widest, textColour, textBackground);

    GuiTitleBar* bar = nullptr;
    // A title bar component is made only when there is a list to hold it. It is appended only
    // after the window exists, so a failure leaves children as they were.
    if (hasTitle && children) {
        const ResultCode made =
            guiCreateTitleBar(&bar, instance, Rect{1, 1, std::max(width - 2, titleNeed), titleHeight}, title);
        if (made < 0) {
            destroy_bitmap(face);
            return made;
        }
    }
    const ResultCode result = guiCreateWindowWithFace(out, face, children, instance, x, y, flags);
    if (result < 0) {
        // The title bar is freed before it ever joins the list.
        guiDestroyComponent(bar);
        destroy_bitmap(face);
        return result;
    }
    (*out)->bDlgCreatedBitmap = -1;
    if (bar) guiListAppend(children, bar);
    // Without a list to hold a title bar the title is drawn on the face.
    if (hasTitle && !children) {
        rectfill(face, 1, 1, width - 2, titleHeight, instance->colours.titlebar);
        textout_ex(face, font, title, 2, 2, instance->colours.titlebartext, -1);
    }
    return RESULT_OK;
}

void guiShowWindow(GuiWindow* window)
{
    // The instance's show callback runs only for windows that keep backgrounds, since it saves
    // what lies beneath them.
    if (HasBuffers(window) && window->instance->showWindow) window->instance->showWindow(window);
    if (window->children) {
        guiListSetShown(window->children, true);
        guiListInvalidate(window->children);
    }
}

void guiHideWindow(GuiWindow* window)
{
    // Children are hidden before the background is restored, and pending redraw flags are cleared,
    // so no later draw pass paints the window back.
    if (window->children) guiListSetShown(window->children, false);
    if (HasBuffers(window) && window->instance->hideWindow) window->instance->hideWindow(window);
    window->redrawFlags = 0;
    window->previousRedrawFlags = 0;
}

void guiMoveWindow(GuiWindow* window, int x, int y, bool relative)
{
    window->rect.x = relative ? window->rect.x + x : x;
    window->rect.y = relative ? window->rect.y + y : y;
    // Restore, save and draw are all requested, so the old position is uncovered and the new one
    // saved before drawing.
    guiSetState(window, kGuiDraw | kGuiRestoreBackground | kGuiSaveBackground);
    if (window->children) guiListInvalidate(window->children);
}

void guiRedrawWindow(GuiWindow* window, std::uint32_t flags)
{
    guiSetState(window, flags);
    if ((flags & kGuiDraw) && window->children) guiListInvalidate(window->children);
}

BITMAP* guiWindowFace(const GuiWindow* window) { return window->face; }

Rect guiWindowRect(const GuiWindow* window) { return guiAbsoluteRect(window); }

ResultCode guiRunWindow(GuiWindow* window, void* userArgument)
{
    if (!window) return ERR_SANITY;
    GuiInstance* instance = window->instance;
    if (!instance->runWindow) return ERR_GUI_NOT_INITIALISED;
    // The run is handed the instance's current page. A negative result is passed back, and any
    // other result becomes RESULT_OK.
    const ResultCode result = instance->runWindow(GuiDialogRun{window, userArgument, instance->pageIndex});
    return result < 0 ? result : RESULT_OK;
}

GuiWindow* guiAsWindow(GuiComponent* component)
{
    return component && component->kind == kGuiWindow ? static_cast<GuiWindow*>(component) : nullptr;
}

void guiPagedShowWindow(GuiWindow* window)
{
    // On each page the window saves what lies under it, then draws its face, then draws its
    // children at once rather than waiting for the next draw pass.
    OnEveryPage(window->instance, [window] {
        window->handlers->draw(window, kGuiSaveBackground | kGuiDraw);
        DrawChildrenNow(window);
    });
}

void guiPagedHideWindow(GuiWindow* window)
{
    // On each page, only the saved background is put back.
    OnEveryPage(window->instance, [window] { window->handlers->draw(window, kGuiRestoreBackground); });
}
