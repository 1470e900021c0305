// GroupPlayScreens on the real screens: the game library's dialogs, the game
// screen and the group-finished screen.
#pragma once

#include "screens/groups/group_play.h"

struct ScreenModeNode;

class GamePlayScreens : public GroupPlayScreens {
public:
    // The level-start screen, to be redrawn after a level.
    void SetNode(ScreenModeNode* node) { node_ = node; }

    bool AskPassword(const LevelGroup& group, std::string* password) override;
    bool ConfirmLevel(const LevelGroup& group, std::size_t position) override;
    LevelPlayed PlayLevel(const LevelGroup& group, std::size_t position) override;
    void AfterLevel() override;
    ResultCode ShowGroupFinished(const LevelGroup& group) override;
    bool CloseRequested() override;
    bool ConfirmClose() override;

private:
    ScreenModeNode* node_ = nullptr;
};
