/*
 * Runs a group menu entry by passing its GroupMenuCommand value to the model's command, with one
 * ToolkitEditorPrompts for its questions. Load and Merge share LoadGroupCommand, and Save and Save
 * As share SaveGroupCommand, each told apart by a flag. After any command, even an unknown number,
 * the title is marked for refresh and the pointer is blocked.
 */
#include "screens/cset/group_menu.h"

#include "platform/loop/screen_mode.h"
#include "screens/cset/cset_screen_state.h"
#include "screens/cset/group_menu_prompts.h"
#include "screens/cset/model/group_commands.h"
#include "screens/cset/model/level_commands.h"
#include "screens/cset/report_editor_error.h"

ResultCode RunGroupMenuCommand(CsetScreen& screen, int command)
{
    EditorState& editor = screen.editor;
    ToolkitEditorPrompts prompts;
    ResultCode result = RESULT_OK;
    switch (command) {
    case kNewGroupCommand: result = NewGroupCommand(editor, prompts); break;
    case kLoadGroupCommand: result = LoadGroupCommand(editor, prompts, false); break;
    case kMergeGroupCommand: result = LoadGroupCommand(editor, prompts, true); break;
    case kSaveGroupCommand: result = SaveGroupCommand(editor, prompts, false); break;
    case kSaveGroupAsCommand: result = SaveGroupCommand(editor, prompts, true); break;
    case kSplitGroupCommand: result = SplitGroupCommand(editor, prompts); break;
    case kNewLevelCommand: result = NewLevelCommand(editor, prompts); break;
    case kDeleteLevelCommand: result = DeleteLevelCommand(editor, prompts); break;
    case kClearLevelCommand: result = ClearLevelCommand(editor, prompts); break;
    case kSelectLevelCommand: result = SelectLevelCommand(editor, prompts); break;
    case kAddBordersCommand: result = AddBordersCommand(editor, prompts); break;
    case kCropLevelCommand: result = CropCommand(editor, prompts); break;
    case kExitCsetCommand:
        // The mode ends only when ExitCommand returns true and a mode node exists; finished is set
        // to -1.
        if (ExitCommand(editor, prompts) && screen.node) screen.node->finished = -1;
        break;
    default: break;
    }
    // A save's result is the menu's to ignore; only errors are reported.
    if (result < 0) ReportEditorError(result);
    editor.refresh.title = true;
    screen.pointerBlocked = true;
    // The caller always gets RESULT_OK, whatever the command returned.
    return RESULT_OK;
}
