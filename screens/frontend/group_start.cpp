#include "screens/frontend/group_start.h"

#include "screens/gui/gui_core.h"
#include "screens/gui/windows/gui_message_box.h"
#include "screens/gui/windows/gui_window.h"

// Choosing a group, its password and the level-start screen come with the
// group selection; until then the buttons say so instead of doing nothing.
namespace {

ResultCode NotYet()
{
    guiMessageBox(guiNormalInstance(), "OK", "Coming soon", kGuiBoxFlags,
                  "Playing level-groups from the title-screen is not built into this version of Coopla yet.");
    return RESULT_NOT_PERFORMED;
}

} // namespace

ResultCode StartLevelGroup(int) { return NotYet(); }

ResultCode PlayGroupFile(const std::string&, int, const std::string&) { return NotYet(); }
