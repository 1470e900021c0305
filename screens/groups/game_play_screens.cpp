/*
 * Carries GroupPlayScreens onto the real screens. After each dialog, the key that closed it is
 * forgotten and pending ticks are reset. A level runs through the game's own PlayLevel. After a
 * level, or after the group-finished screen, the front end's colours come back and the level-start
 * node, if one was set, is marked for redrawing. Close requests live in the global CloseRequested
 * flag, which a declined confirmation clears.
 */
#include "screens/groups/game_play_screens.h"

#include "ground/errors/user_messages.h"
#include "platform/display/palettes.h"
#include "platform/loop/confirm_quit.h"
#include "platform/loop/process_hooks.h"
#include "platform/loop/screen_mode.h"
#include "screens/frontend/front_colours.h"
#include "screens/frontend/group_finished_screen.h"
#include "screens/game/play_level.h"
#include "screens/groups/dialog_keys.h"
#include "screens/groups/group_dialogs.h"

bool GamePlayScreens::AskPassword(const LevelGroup& group, std::string* password)
{
    const bool play = RunPasswordDialog(group, password);
    ForgetDialogKeys();
    ResetPendingTicks();
    return play;
}

bool GamePlayScreens::ConfirmLevel(const LevelGroup& group, std::size_t position)
{
    const bool play = RunLevelDialog(group, position);
    ForgetDialogKeys();
    ResetPendingTicks();
    return play;
}

LevelPlayed GamePlayScreens::PlayLevel(const LevelGroup& group, std::size_t position)
{
    // The position is narrowed to int for the game's PlayLevel.
    const GameOutcome outcome = ::PlayLevel(group, static_cast<int>(position));
    return LevelPlayed{outcome.result, outcome.won(), outcome.closeRequested};
}

void GamePlayScreens::AfterLevel()
{
    ApplyFrontColours();
    SchedulePalette(PaletteFrontFirst);
    if (node_) MarkDirty(node_);
}

ResultCode GamePlayScreens::ShowGroupFinished(const LevelGroup& group)
{
    ApplyCreditsColours();
    const ResultCode code = RunGroupFinishedScreen(&group);
    ApplyFrontColours();
    if (node_) MarkDirty(node_);
    // Positive codes from the screen fold into RESULT_OK, so only errors pass through to the
    // caller.
    return code < 0 ? code : RESULT_OK;
}

bool GamePlayScreens::CloseRequested() { return ::CloseRequested.load() != 0; }

bool GamePlayScreens::ConfirmClose()
{
    if (ConfirmQuit() == kDialogFirstButton) return true;
    ::CloseRequested.store(0);
    return false;
}
