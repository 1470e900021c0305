/*
 * Plays a group as a screen mode laid over the title screen. RunGroupSelection finds the file and
 * PlayPath prepares the group. PlayPreparedGroup then runs kLevelStartMode, with a LevelStartRun
 * as the node's argument. Each update while that mode is on top runs one LevelStartPass, and a
 * finished play ends the mode. Updates and draws are passed on to the node below, so the title
 * screen keeps running under the dialogs.
 */
#include "screens/groups/group_selection.h"

#include <allegro.h>

#include "audio/music/music.h"
#include "level/groups/group_choose.h"
#include "platform/display/debug_text.h"
#include "platform/display/palettes.h"
#include "platform/input/input_state.h"
#include "platform/loop/debug_overlay.h"
#include "platform/loop/screen_mode.h"
#include "screens/frontend/front_colours.h"
#include "screens/frontend/title_screen.h"
#include "screens/game/play_level.h"
#include "screens/groups/game_play_screens.h"
#include "screens/groups/group_passwords.h"
#include "screens/groups/standard_groups.h"
#include "screens/groups/toolkit_group_prompts.h"

namespace {

struct LevelStartRun {
    GroupPlay* play;
    GamePlayScreens* screens;
};

// The argument is the LevelStartRun that PlayPreparedGroup passes to RunScreenMode, which lives on
// its stack for the whole run.
LevelStartRun& RunOf(ScreenModeNode* node) { return *static_cast<LevelStartRun*>(node->argument); }

ResultCode EnterLevelStart(ScreenModeNode* node)
{
    ApplyFrontColours();
    SchedulePalette(PaletteFrontFirst);
    MarkDirty(node);
    return RESULT_OK;
}

// The dialogs and the game run from here while the screen is on top; below
// it the title screen's boards keep moving.
ResultCode UpdateLevelStart(ScreenModeNode* node, int ticks)
{
    LevelStartRun& run = RunOf(node);
    // Only the top node plays, so a mode above it holds off the passes; once finished is set, no
    // further pass runs.
    if (node == TopScreenMode() && !node->finished) {
        // Set on every pass so that AfterLevel and the group-finished screen mark this node for
        // redrawing.
        run.screens->SetNode(node);
        const ResultCode code = LevelStartPass(*run.screens, *run.play);
        if (code < 0) return code;
        if (run.play->finished) node->finished = -1;
    }
    return node->below ? CallUpdate(node->below, ticks) : RESULT_OK;
}

ResultCode DrawLevelStart(ScreenModeNode* node)
{
    if (node->below) {
        const ResultCode code = CallDraw(node->below);
        if (code < 0) return code;
    }
    ComputeRedraw(node);
    if (node == TopScreenMode() && KeyHeldDown(KEY_TAB)) {
        DrawDebugOverlayIfWanted(node, 52, false);
        DebugPrintf("About to start level");
        DebugNewLine();
    }
    return RESULT_OK;
}

const ScreenMode kLevelStartMode = {EnterLevelStart, LeaveNothing,  TickBelow, UpdateLevelStart,
                                    PreDrawBelow,    DrawLevelStart, kOverlayMode};

ResultCode PlayPreparedGroup(GroupPlay& play, GamePlayScreens& screens)
{
    StopMusic();
    SetGroupWindowTitle(*play.group);
    LevelStartRun run{&play, &screens};
    const ResultCode code = RunScreenMode(&kLevelStartMode, &run);
    // The group is freed here as well, for a run that ended with an error before Finish.
    play.group.reset();
    RestoreTitle();
    return code < 0 ? code : RESULT_OK;
}

ResultCode PlayPath(ToolkitGroupPrompts& prompts, const std::string& path, int groupNumber)
{
    GamePlayScreens screens;
    GroupPlay play;
    const ResultCode code = PrepareGroupPlay(prompts, screens, path, groupNumber, &play);
    if (code != RESULT_OK) return code;
    return PlayPreparedGroup(play, screens);
}

} // namespace

ResultCode RunGroupSelection(int groupNumber)
{
    ToolkitGroupPrompts prompts;
    std::string path;
    if (groupNumber == 0) {
        path = OwnGroupStartPath();
        const ResultCode chosen = ChooseGroupFile(prompts, &path, false, "pmg");
        if (chosen != RESULT_OK) return chosen;
        RememberOwnGroupPath(path);
        // A newly chosen group of the player's own starts with no remembered password.
        GroupPassword(0).clear();
    } else {
        const ResultCode found = FindStandardGroupFile(prompts, groupNumber, &path);
        if (found != RESULT_OK) return found;
    }
    return PlayPath(prompts, path, groupNumber);
}

ResultCode PlayGroupFromFile(const std::string& path, int groupNumber, const std::string& password)
{
    // The password goes into the slot first, because ChooseStartLevel takes its starting field
    // text from there.
    GroupPassword(groupNumber) = password;
    ToolkitGroupPrompts prompts;
    return PlayPath(prompts, path, groupNumber);
}
