/*
 * Builds an Allegro DIALOG array one object at a time, keeping the texts it shows in a deque so
 * their pointers stay valid. Run adds a yield object and the zeroed terminator, then runs the
 * array through guiRunAllegroDialog. Value reads an object's d1 afterwards.
 */
#include "screens/gui/windows/gui_dialog_builder.h"

#include <algorithm>
#include <cstring>

#include "screens/gui/windows/gui_allegro_dialogs.h"
#include "screens/gui/windows/gui_dialog.h"

int GuiDialogBuilder::Add(GuiDialogProc proc, int x, int y, int w, int h, int flags, int d1, const void* dp, int fg,
                          int bg)
{
    DIALOG object{};
    object.proc = proc;
    object.x = x;
    object.y = y;
    object.w = w;
    object.h = h;
    object.fg = fg;
    object.bg = bg;
    object.flags = flags;
    object.d1 = d1;
    // Allegro's dp is a non-const void*.
    object.dp = const_cast<void*>(dp);
    objects_.push_back(object);
    return static_cast<int>(objects_.size()) - 1;
}

int GuiDialogBuilder::Entry(const char* label, int x, int y, int width, int characters, char* buffer, int labelColour)
{
    Add(d_rtext_proc, x - 6, y, 0, 0, 0, 0, label, labelColour);
    // A frame 2 pixels wider than the field on every side, and 12 pixels high around the field's
    // 9.
    Add(d_box_proc, x - 2, y - 2, width + 4, 12);
    // For Allegro's edit field, d1 is the most characters it accepts, and buffer must hold
    // guiEditBufferSize(characters) bytes.
    return Add(d_edit_proc, x, y, width, 9, 0, characters, buffer);
}

bool GuiDialogBuilder::Run(int focus)
{
    // Allegro's d_yield_proc gives up processor time while the dialog waits.
    Add(d_yield_proc, 0, 0, 0, 0);
    // The zeroed object has a null proc, which ends the list for Allegro. The vector must not grow
    // while the dialog runs, because data() is what the dialog holds.
    objects_.push_back(DIALOG{});
    return guiRunAllegroDialog(objects_.data(), focus) == kGuiFirstButton;
}

std::vector<char> guiEntryBuffer(int characters, const std::string& text)
{
    std::vector<char> buffer(static_cast<std::size_t>(guiEditBufferSize(characters)), '\0');
    // Copies at most size - 1 bytes, so the zero at the end stays. With characters 2 the buffer is
    // 12 bytes, and a 20-byte text keeps its first 11.
    std::memcpy(buffer.data(), text.data(), std::min(text.size(), buffer.size() - 1));
    return buffer;
}
