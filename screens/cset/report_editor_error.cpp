/*
 * Turns result codes into editor messages and shows them in an error box. Code 0 gives no text and
 * no box. A lack of memory gives a long advisory text, and any other code gives a general line
 * followed by ErrorText of the code.
 */
#include "screens/cset/report_editor_error.h"

#include "ground/errors/error_registry.h"
#include "screens/gui/gui.h"

namespace {

constexpr const char* kOutOfMemoryText =
    "The level-editor was not able to perform this task because the memory required for it could not be "
    "allocated.\nIt is recommended that you save the group you are working on, exit Coopla, close all other open "
    "applications and then re-start Coopla.\nIf that fails, re-boot your machine between exiting Coopla and "
    "re-starting. Is that still fails, then consider getting a memory-upgrade for your computer.";

} // namespace

std::optional<std::string> EditorErrorText(ResultCode code)
{
    // Code 0 is taken as success: nothing to report.
    if (code == 0) return std::nullopt;
    if (code == ERR_NO_MEMORY) return std::string(kOutOfMemoryText);
    return std::string("The The following error occured:\n") + ErrorText(code);
}

void ReportEditorError(ResultCode code)
{
    const std::optional<std::string> text = EditorErrorText(code);
    if (!text) return;
    // The box's title is the code's error text, so for codes other than ERR_NO_MEMORY the body
    // repeats it.
    const std::string title = ErrorText(code);
    // The text goes through a "%s" format, so a percent sign inside it is printed as it stands.
    guiMessageBox(guiErrorInstance(), "Oh dear", title.c_str(), kGuiCentre, "%s", text->c_str());
}
