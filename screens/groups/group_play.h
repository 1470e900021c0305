// Playing a group level after level, apart from how it looks: the dialogs,
// the game and the group-finished screen come through GroupPlayScreens, so
// tests play a whole group with a script.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "ground/errors/result.h"
#include "level/groups/group_prompts.h"
#include "level/model/level_group.h"

struct LevelPlayed {
    ResultCode result = RESULT_OK; // negative: the level could not be played
    bool won = false;
    bool closeRequested = false;   // quit because the window is to close
};

class GroupPlayScreens {
public:
    virtual ~GroupPlayScreens() = default;
    // The "Choose a level in this group" dialog; *password is the field's
    // text before and after. False for "Cancel".
    virtual bool AskPassword(const LevelGroup& group, std::string* password) = 0;
    // The "Play Level" dialog for the level at position; false for "Back to
    // title-screen".
    virtual bool ConfirmLevel(const LevelGroup& group, std::size_t position) = 0;
    virtual LevelPlayed PlayLevel(const LevelGroup& group, std::size_t position) = 0;
    // After a level, back on the front end's colours and palette.
    virtual void AfterLevel() = 0;
    virtual ResultCode ShowGroupFinished(const LevelGroup& group) = 0;
    // The window's close button or the global exit key was used.
    virtual bool CloseRequested() = 0;
    // Asks whether to quit; a "No" forgets the request.
    virtual bool ConfirmClose() = 0;
};

// A group being played: owned here from its loading to its end.
struct GroupPlay {
    std::unique_ptr<LevelGroup> group;
    int groupNumber = 0;
    std::size_t position = 0; // the current level
    bool finished = false;
};

// Loads the group file, checks that every level is complete and asks for the
// password that picks the first level to play. 0 with *play ready, or 1 when
// nothing is to be played (every reason has been shown, a load that failed
// after the file was chosen included).
ResultCode PrepareGroupPlay(GroupPrompts& prompts, GroupPlayScreens& screens, const std::string& path,
                            int groupNumber, GroupPlay* play);

// One pass of the level-start screen: the level dialog, the game, and after a
// win the next level or the group-finished screen. Sets play.finished (and
// frees the group) when play of the group ends; a negative result of the game
// or of the screens is returned.
ResultCode LevelStartPass(GroupPlayScreens& screens, GroupPlay& play);
