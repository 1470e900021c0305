/*
 * Shows a message window without buttons while work runs. The box owns copies of its title and
 * text, plus the list and window built from them. A text change hides and destroys the window and
 * builds a new one. Calls go in the order guiShowProgressBox, any guiProgressBoxSetText, then
 * guiHideProgressBox, which frees the box. guiWithProgressBox wraps that order around one piece of
 * work.
 */
#include "screens/gui/windows/gui_progress_box.h"

#include <new>
#include <string>

#include "screens/gui/gui_instance.h"
#include "screens/gui/gui_list.h"
#include "screens/gui/windows/gui_message_box.h"
#include "screens/gui/windows/gui_window.h"

struct GuiProgressBox {
    GuiInstance* instance = nullptr;
    std::string title;
    std::string text;
    int flags = 0;
    // The list is set up again by each Show and destroyed by each Unshow.
    GuiComponentList list; // holds the title bar
    GuiWindow* window = nullptr;
};

namespace {

void Unshow(GuiProgressBox* box)
{
    // The window is hidden before it is destroyed.
    if (box->window) {
        guiHideWindow(box->window);
        guiDestroyComponent(box->window);
        box->window = nullptr;
    }
    guiListDestroy(&box->list);
}

// Made and shown with its current text; it always remembers what lies under
// it, since nothing redraws the screen while the work runs.
void Show(GuiProgressBox* box)
{
    guiListInit(&box->list, box->instance);
    const ResultCode result =
        guiCreateMessageWindow(&box->window, &box->list, box->text.c_str(), box->instance,
                               box->instance->colours.dialogbodytext, -1, 0, 0, kGuiMessageMargin, kGuiMessageMargin,
                               box->title.empty() ? nullptr : box->title.c_str(), box->flags | kGuiRememberBackground);
    // A window that fails leaves box->window null. The box stays usable: Unshow skips the window,
    // and a later text change tries again.
    if (result < 0) {
        guiListDestroy(&box->list);
        return;
    }
    guiShowWindow(box->window);
}

} // namespace

GuiProgressBox* guiShowProgressBox(GuiInstance* instance, const char* title, const char* text, int flags)
{
    if (!instance || !instance->font) return nullptr;
    // Out of memory gives nullptr rather than an exception, so the work can still run.
    auto* box = new (std::nothrow) GuiProgressBox{};
    if (!box) return nullptr;
    box->instance = instance;
    box->title = title ? title : "";
    box->text = text ? text : "";
    box->flags = flags;
    Show(box);
    return box;
}

void guiProgressBoxSetText(GuiProgressBox* box, const char* text)
{
    if (!box) return;
    // A new text needs a new size, so the whole window is built again.
    Unshow(box);
    box->text = text ? text : "";
    Show(box);
}

void guiProgressBoxFailed(GuiProgressBox* box) { guiProgressBoxSetText(box, "Error!"); }

void guiHideProgressBox(GuiProgressBox* box)
{
    if (!box) return;
    Unshow(box);
    delete box;
}

const char* guiProgressBoxText(const GuiProgressBox* box) { return box ? box->text.c_str() : ""; }

ResultCode guiWithProgressBox(GuiInstance* instance, const char* title, const char* text,
                              const std::function<ResultCode()>& work)
{
    GuiProgressBox* box = guiShowProgressBox(instance, title, text, kGuiCentre);
    const ResultCode result = work();
    // "Error!" is shown and hidden straight away. A null box goes through both calls without
    // effect.
    if (result < 0) guiProgressBoxFailed(box);
    guiHideProgressBox(box);
    return result;
}
