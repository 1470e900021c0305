/*
 * Runs the group menu's commands and the leaving and level-image actions, each followed by what
 * the screen needs afterwards. RunGroupCommand snapshots the shown group, level, size and change
 * level before the command and compares them afterwards. Only when one of them moved is the
 * level's picture rebuilt; the panel, title and carried picture are refreshed either way.
 */
#include "screens/cset/cset_leaving.h"

#include <allegro.h>

#include "level/groups/level_image.h"
#include "platform/display/level_view.h"
#include "platform/loop/screen_mode.h"
#include "screens/cset/cset_screen_state.h"
#include "screens/cset/cset_faces.h"
#include "screens/cset/cset_screen.h"
#include "screens/cset/group_menu.h"
#include "screens/cset/group_menu_prompts.h"
#include "screens/cset/model/group_commands.h"
#include "screens/groups/toolkit_group_prompts.h"

namespace {

// Whether a group command put another level (or group, or size) in view.
struct ShownLevel {
    // Compared by identity: a different group or level pointer counts as another level in view
    // even when contents match.
    const LevelGroup* group;
    const Level* level;
    std::uint32_t width, height;
    int changeLevel;
};

ShownLevel Shown(const EditorState& editor)
{
    const Level& level = editor.level();
    return {editor.group.get(), &level, level.width, level.height, editor.changeLevel};
}

} // namespace

ResultCode RunGroupCommand(CsetScreen& screen, int command)
{
    EditorState& editor = screen.editor;
    const ShownLevel before = Shown(editor);
    RunGroupMenuCommand(screen, command);
    // If the command finished the screen's node, it returns at once with nothing redrawn.
    if (screen.node && screen.node->finished) return RESULT_OK;
    const ShownLevel after = Shown(editor);
    // Another level, a new size or squares changed in bulk: the level's
    // picture is made anew from the level.
    if (after.group != before.group || after.level != before.level || after.width != before.width ||
        after.height != before.height || after.changeLevel > before.changeLevel) {
        // A failing ShowCurrentLevel returns its error before the panel is refreshed.
        if (const ResultCode shown = ShowCurrentLevel(screen); shown < 0) return shown;
    }
    RefreshWholePanel(screen);
    SetCsetWindowTitle(screen);
    screen.carriedDirty = true;
    if (screen.node) MarkDirty(screen.node);
    return RESULT_OK;
}

bool MayLeave(CsetScreen& screen)
{
    ToolkitEditorPrompts prompts;
    // Blocks the pointer so the press that answers the question does not also act on the level.
    screen.pointerBlocked = true;
    return ExitCommand(screen.editor, prompts);
}

void SaveCsetLevelImage(CsetScreen& screen)
{
    BITMAP* picture = LevelPicture();
    // Without a level picture nothing is saved; otherwise the picture goes out with the palette
    // currently set.
    if (!picture) return;
    PALETTE palette;
    get_palette(palette);
    ToolkitGroupPrompts prompts;
    SaveLevelImage(prompts, picture, palette);
    screen.pointerBlocked = true;
    if (screen.node) MarkDirty(screen.node);
}
