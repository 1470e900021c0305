#include "screens/cset/group_menu_prompts.h"

#include <algorithm>
#include <vector>

#include "ground/text_format.h"
#include "level/model/level_group.h"
#include "screens/cset/group_menu_dialog.h"
#include "screens/cset/model/editor_state.h"
#include "screens/gui/gui_core.h"
#include "screens/gui/windows/gui_message_box.h"
#include "screens/gui/windows/gui_window.h"

namespace {

constexpr int kQuestionFlags = kGuiCentre | 0x80000;

GuiInstance* InstanceFor(BoxInstance instance)
{
    return instance == BoxInstance::Error ? guiErrorInstance() : guiNormalInstance();
}

constexpr int kPasswordCharacters = 38;
constexpr int kBorderCharacters = 5;

// The level names the list shows while the level dialog runs.
std::vector<std::string>* gLevelNames = nullptr;

char* LevelNameAt(int index, int* size)
{
    if (index < 0) {
        *size = gLevelNames ? static_cast<int>(gLevelNames->size()) : 0;
        return nullptr;
    }
    return (*gLevelNames)[static_cast<std::size_t>(index)].data();
}

} // namespace

Answer ToolkitEditorPrompts::AskYesNoCancel(BoxInstance instance, const std::string& title, const std::string& text)
{
    const int answer = guiAskYesNoCancel(InstanceFor(instance), title.c_str(), kQuestionFlags, "%s", text.c_str());
    if (answer == kGuiFirstButton) return Answer::Yes;
    return answer == kGuiMiddleNo ? Answer::No : Answer::Cancel;
}

bool ToolkitEditorPrompts::AskContinueAbort(BoxInstance instance, const std::string& title, const std::string& text)
{
    return guiAskContinueAbort(InstanceFor(instance), title.c_str(), kQuestionFlags, "%s", text.c_str());
}

bool ToolkitEditorPrompts::AskGroupPassword(const std::string& path, std::string* entry)
{
    std::vector<char> field = EntryBuffer(kPasswordCharacters, "");
    CsetDialog d;
    d.Add(d_shadow_box_proc, 0, 0, 564, 180);
    d.Add(d_button_proc, 35, 147, 80, 24, D_EXIT, 0, "OK");
    d.Add(d_button_proc, 135, 147, 80, 24, D_EXIT, 0, "Cancel");
    d.Text(d_text_proc, 2, 2, path, 6);
    d.Text(d_ctext_proc, 257, 18, "In order to load/merge this group, you must enter the password.");
    d.Text(d_text_proc, 10, 64, "Enter the group-password to proceed.");
    d.Add(d_box_proc, 10, 77, 436, 12);
    const int focus = d.Add(d_edit_proc, 12, 79, 432, 9, 0, kPasswordCharacters, field.data());
    const bool ok = d.Run(focus);
    *entry = field.data();
    return ok;
}

bool ToolkitEditorPrompts::AskBorders(int width, int height, std::array<std::string, 4>* entries)
{
    std::array<std::vector<char>, 4> fields;
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = EntryBuffer(kBorderCharacters, (*entries)[i]);
    CsetDialog d;
    d.Add(d_shadow_box_proc, 0, 0, 250, 180);
    d.Add(d_button_proc, 35, 147, 80, 24, D_EXIT, 0, "OK");
    d.Add(d_button_proc, 135, 147, 80, 24, D_EXIT, 0, "Cancel");
    d.Text(d_ctext_proc, 125, 8, "Add borders to this level");
    d.Text(d_rtext_proc, 100, 20, "Existing size:");
    d.Text(d_text_proc, 107, 20, FormatText("X: %u, Y: %u", static_cast<unsigned>(width), static_cast<unsigned>(height)));
    const char* labels[4] = {"Top", "Bottom", "Left", "Right"};
    const int xs[4] = {109, 109, 14, 204}, ys[4] = {57, 121, 79, 79};
    int first = 0;
    for (int i = 0; i < 4; ++i) {
        d.Text(d_ctext_proc, xs[i] + 16, ys[i] - 14, labels[i]);
        d.Add(d_box_proc, xs[i] - 2, ys[i] - 2, 36, 12);
        const int index = d.Add(d_edit_proc, xs[i], ys[i], 32, 9, 0, kBorderCharacters, fields[static_cast<std::size_t>(i)].data());
        if (i == 0) first = index;
    }
    const bool ok = d.Run(first);
    for (std::size_t i = 0; i < fields.size(); ++i) (*entries)[i] = fields[i].data();
    return ok;
}

bool ToolkitEditorPrompts::ChooseLevel(EditorState& state, LevelDialog dialog, std::size_t* chosen)
{
    const LevelGroup& group = *state.group;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < LevelCount(group); ++i)
        names.push_back(FormatText("%3u  %s", static_cast<unsigned>(i + 1),
                                   LevelAt(group, i)->name.value_or(kUntitled).c_str()));
    const bool split = dialog == LevelDialog::Split;
    CsetDialog d;
    d.Add(d_shadow_box_proc, 0, 0, 480, 330);
    d.Add(d_button_proc, 120, 296, 80, 24, D_EXIT, 0, split ? "Split" : "Select");
    d.Add(d_button_proc, 280, 296, 80, 24, D_EXIT, 0, "Cancel");
    d.Text(d_ctext_proc, 240, 8, split ? "Split level-group" : "Select level");
    d.Text(d_text_proc, 16, 24,
           split ? "Choose the first level that will be moved to the new level-group." : "Select the level to edit.");
    const int list = d.Add(d_list_proc, 16, 40, 448, 244, 0, static_cast<int>(*chosen),
                           reinterpret_cast<const void*>(&LevelNameAt));
    gLevelNames = &names;
    const bool ok = d.Run(list);
    gLevelNames = nullptr;
    if (!ok) return false;
    *chosen = static_cast<std::size_t>(std::max(d.Value(list), 0));
    return true;
}
