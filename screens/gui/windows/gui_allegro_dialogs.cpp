/*
 * Runs Allegro's own dialogs and file selector. While they run, GuiScreenSwitch points Allegro's
 * drawing at the page that is shown, and its destructor restores the previous target on every
 * return path. guiColourAllegroDialog turns palette indices in a dialog into screen colours before
 * the dialog is run.
 */
#include "screens/gui/windows/gui_allegro_dialogs.h"

#include <allegro.h>

#include "platform/display/display.h"
#include "screens/gui/gui_instance.h"
#include "screens/gui/windows/gui_dialog.h"

namespace {

// Allegro's dialogs draw straight on the screen while they run: on the page
// that shows, when two are flipped.
class GuiScreenSwitch {
public:
    // Allegro's current gui screen is saved first, so the destructor can put it back.
    GuiScreenSwitch() : previous_(gui_get_screen()) { gui_set_screen(ShownScreen()); }
    ~GuiScreenSwitch() { gui_set_screen(previous_); }
    GuiScreenSwitch(const GuiScreenSwitch&) = delete;
    GuiScreenSwitch& operator=(const GuiScreenSwitch&) = delete;

private:
    BITMAP* previous_;
};

} // namespace

int guiRunAllegroDialog(DIALOG* dialog, int focusObject)
{
    // With no dialog, the result is the same as a dialog that was cancelled.
    if (!dialog) return kGuiLastButton;
    GuiScreenSwitch onPicture;
    centre_dialog(dialog);
    // Keys pressed before the dialog opens are dropped, so they don't reach its first object.
    clear_keybuf();
    // popup_dialog returns the index of the object that closed the dialog. By the convention here,
    // object 1 is the OK-like button.
    return popup_dialog(dialog, focusObject) == 1 ? kGuiFirstButton : kGuiLastButton;
}

int guiFileSelect(const char* message, char* path, const char* extensions, int size, int width, int height)
{
    GuiScreenSwitch onPicture;
    return file_select_ex(message, path, extensions, size, width, height);
}

void guiColourAllegroDialog(DIALOG* dialog, const RGB* palette)
{
    if (!dialog) return;
    // The loop stops at the first object with a null proc, the terminator, which keeps its
    // colours.
    for (DIALOG* object = dialog; object->proc; ++object) {
        object->fg = guiColourIndexToColour(object->fg, palette);
        object->bg = guiColourIndexToColour(object->bg, palette);
    }
}
