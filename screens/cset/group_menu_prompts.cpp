/*
 * Provides the editor prompts that the group prompts' boxes do not cover: a three-way question,
 * continue or abort, and three dialogs. These are the group password, the four border sizes, and
 * the choice of a level through the level buttons dialog. Each dialog edits fixed-length char
 * buffers made by guiEntryBuffer. The buffers are copied back into the caller's strings whether OK
 * or Cancel closed the dialog, and the bool return tells which.
 */
#include "screens/cset/group_menu_prompts.h"

#include <algorithm>
#include <vector>

#include "ground/text_format.h"
#include "level/model/level_group.h"
#include "screens/cset/level_buttons_dialog.h"
#include "screens/cset/model/editor_state.h"
#include "screens/gui/gui_core.h"
#include "screens/gui/windows/gui_dialog_builder.h"
#include "screens/gui/windows/gui_message_box.h"
#include "screens/gui/windows/gui_window.h"

namespace {

constexpr int kQuestionFlags = kGuiCentre | 0x80000;

// Error boxes use the error instance; every other box uses the normal one.
GuiInstance* InstanceFor(BoxInstance instance)
{
    return instance == BoxInstance::Error ? guiErrorInstance() : guiNormalInstance();
}

constexpr int kPasswordCharacters = 38;
constexpr int kBorderCharacters = 5;

} // namespace

Answer ToolkitEditorPrompts::AskYesNoCancel(BoxInstance instance, const std::string& title, const std::string& text)
{
    const int answer = guiAskYesNoCancel(InstanceFor(instance), title.c_str(), kQuestionFlags, "%s", text.c_str());
    // The first button means Yes and the middle one means No; any other answer counts as Cancel.
    if (answer == kGuiFirstButton) return Answer::Yes;
    return answer == kGuiMiddleNo ? Answer::No : Answer::Cancel;
}

bool ToolkitEditorPrompts::AskContinueAbort(BoxInstance instance, const std::string& title, const std::string& text)
{
    return guiAskContinueAbort(InstanceFor(instance), title.c_str(), kQuestionFlags, "%s", text.c_str());
}

bool ToolkitEditorPrompts::AskGroupPassword(const std::string& path, std::string* entry)
{
    // Holds up to 38 characters and starts empty, so no earlier entry is offered.
    std::vector<char> field = guiEntryBuffer(kPasswordCharacters, "");
    GuiDialogBuilder d;
    d.Add(d_shadow_box_proc, 0, 0, 564, 180);
    d.Add(d_button_proc, 35, 147, 80, 24, D_EXIT, 0, "OK");
    d.Add(d_button_proc, 135, 147, 80, 24, D_EXIT, 0, "Cancel");
    d.Text(d_text_proc, 2, 2, path, 6);
    d.Text(d_ctext_proc, 257, 18, "In order to load/merge this group, you must enter the password.");
    d.Text(d_text_proc, 10, 64, "Enter the group-password to proceed.");
    d.Add(d_box_proc, 10, 77, 436, 12);
    // The index of the edit field is kept so the field has focus when the dialog starts.
    const int focus = d.Add(d_edit_proc, 12, 79, 432, 9, 0, kPasswordCharacters, field.data());
    const bool ok = d.Run(focus);
    *entry = field.data();
    return ok;
}

bool ToolkitEditorPrompts::AskBorders(int width, int height, std::array<std::string, 4>* entries)
{
    std::array<std::vector<char>, 4> fields;
    // Each field starts with the caller's current text, in the order Top, Bottom, Left, Right.
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = guiEntryBuffer(kBorderCharacters, (*entries)[i]);
    GuiDialogBuilder d;
    d.Add(d_shadow_box_proc, 0, 0, 250, 180);
    d.Add(d_button_proc, 35, 147, 80, 24, D_EXIT, 0, "OK");
    d.Add(d_button_proc, 135, 147, 80, 24, D_EXIT, 0, "Cancel");
    d.Text(d_ctext_proc, 125, 8, "Add borders to this level");
    d.Text(d_rtext_proc, 100, 20, "Existing size:");
    d.Text(d_text_proc, 107, 20, FormatText("X: %u, Y: %u", static_cast<unsigned>(width), static_cast<unsigned>(height)));
    const char* labels[4] = {"Top", "Bottom", "Left", "Right"};
    // The positions of the edit fields. Each label is centred 16 pixels right of its field and 14
    // above it, and a box frames the field 2 pixels out. For Top at (109,57), the label sits at
    // (125,43) and the box spans 36×12 from (107,55).
    const int xs[4] = {109, 109, 14, 204}, ys[4] = {57, 121, 79, 79};
    int first = 0;
    for (int i = 0; i < 4; ++i) {
        d.Text(d_ctext_proc, xs[i] + 16, ys[i] - 14, labels[i]);
        d.Add(d_box_proc, xs[i] - 2, ys[i] - 2, 36, 12);
        const int index = d.Add(d_edit_proc, xs[i], ys[i], 32, 9, 0, kBorderCharacters, fields[static_cast<std::size_t>(i)].data());
        // Focus starts in the Top field.
        if (i == 0) first = index;
    }
    const bool ok = d.Run(first);
    // Written back whether the answer was OK or Cancel.
    for (std::size_t i = 0; i < fields.size(); ++i) (*entries)[i] = fields[i].data();
    return ok;
}

bool ToolkitEditorPrompts::ChooseLevel(EditorState& state, LevelDialog dialog, std::size_t* chosen)
{
    return RunLevelButtonsDialog(state, dialog, chosen);
}
