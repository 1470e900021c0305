#include "screens/cset/cset_leaving.h"

#include <allegro.h>

#include "ground/errors/user_messages.h"
#include "ground/settings/settings.h"
#include "ground/text_format.h"
#include "level/groups/group_save.h"
#include "level/groups/level_image.h"
#include "platform/display/level_view.h"
#include "platform/loop/screen_mode.h"
#include "screens/cset/cset_screen_state.h"
#include "screens/cset/model/change_level.h"

namespace {

constexpr int kExitCommand = 12;
constexpr const char* kUntitledFile = "untitled.pmg";

// The save and the level image tell the player in boxes; there is nothing
// to choose here.
class BoxPrompts final : public GroupPrompts {
public:
    void Tell(const GroupMessage& message) override
    {
        ShowMessageBox({message.instance, message.button, message.title, kBoxCentre, message.text});
    }
    bool AskYesNo(BoxInstance instance, const std::string& title, const std::string& text) override
    {
        return ::AskYesNo({instance, title, kBoxCentre, text}) == kDialogFirstButton;
    }
    bool AskOkCancel(BoxInstance instance, const std::string& title, const std::string& text) override
    {
        return AskYesNo(instance, title, text);
    }
    bool SelectFile(const std::string&, const std::string&, std::string*) override { return false; }
    void ShowProgress(const std::string&, const std::string&) override {}
    void ProgressFailed() override {}
    void HideProgress() override {}
};

bool Unsaved(const EditorState& editor)
{
    if (editor.changeLevel == kUnchanged) return false;
    return !(editor.changeLevel == kSlightlyChanged && settings::donotprompttosaveunsavedwhengroupchangedslightly);
}

std::string GroupName(const EditorState& editor) { return editor.group->name.value_or(kUntitled); }

// A save that needs no file selector: only a group with a file of its own.
bool SaveToOwnFile(CsetScreen& screen)
{
    if (screen.editor.fileName.empty()) return false;
    return SaveForNow(screen);
}

} // namespace

void ShowNotYetBuilt()
{
    guiMessageBox(guiNormalInstance(), "OK", "Not built yet", kGuiCentre, "%s",
                  "This command of the construction set is not built into this version of Coopla yet.");
}

ResultCode RunGroupCommand(CsetScreen& screen, int command)
{
    if (command != kExitCommand) {
        ShowNotYetBuilt();
        return RESULT_OK;
    }
    if (MayLeave(screen) && screen.node) screen.node->finished = -1;
    return RESULT_OK;
}

bool MayLeave(CsetScreen& screen)
{
    EditorState& editor = screen.editor;
    screen.pointerBlocked = true;
    if (!Unsaved(editor)) return true;
    const std::string name = GroupName(editor);
    const int answer = guiAskYesNoCancel(
        guiNormalInstance(), "Exit confirmation", kGuiCentre | kGuiCritical,
        "You are about to exit and there are unsaved changes in the group \"%s\". Do you want to save the "
        "group?\n'Yes' exits and saves the group. 'No' exits and does not save the group, 'Cancel' cancels the exit.",
        name.c_str());
    if (answer == kGuiMiddleNo) return true;
    if (answer != kGuiFirstButton) return false;
    if (SaveToOwnFile(screen)) return true;
    const int again = guiAskYesNoCancel(
        guiErrorInstance(), "Save of existing group cancelled or failed when trying to exit!", kGuiCentre | kGuiCritical,
        "When trying to exit, the save either failed or was cancelled, and there are still unsaved changes in the "
        "group \"%s\".\nDo you want to make another attempt to save the group (possibly in a different "
        "location)?\n'Yes' makes another attempt to save the group and exit. 'No' exits and does not save the "
        "group, 'Cancel' cancels the exit.",
        name.c_str());
    // Choosing another file comes with the group menu's Save As.
    return again == kGuiMiddleNo;
}

bool SaveForNow(CsetScreen& screen)
{
    EditorState& editor = screen.editor;
    const std::string path = editor.fileName.empty() ? kUntitledFile : editor.fileName;
    BoxPrompts prompts;
    // A failure has been told by the save itself.
    if (SaveGroup(prompts, *editor.group, path, false) != RESULT_OK) {
        screen.pointerBlocked = true;
        return false;
    }
    editor.fileName = path;
    SetChangeLevel(editor, kUnchanged);
    PrintToStdout(FormatText("Saved the group to %s\n", path.c_str()));
    return true;
}

void SaveCsetLevelImage(CsetScreen& screen)
{
    BITMAP* picture = LevelPicture();
    if (!picture) return;
    PALETTE palette;
    get_palette(palette);
    BoxPrompts prompts;
    SaveLevelImage(prompts, picture, palette);
    screen.pointerBlocked = true;
    if (screen.node) MarkDirty(screen.node);
}
