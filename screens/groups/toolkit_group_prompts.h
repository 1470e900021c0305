// The group operations' questions and messages in the toolkit's boxes, the
// file selector and the progress box: what the screens hand to level/groups.
#pragma once

#include "level/groups/group_prompts.h"

struct GuiProgressBox;

class ToolkitGroupPrompts : public GroupPrompts {
public:
    ~ToolkitGroupPrompts() override;
    void Tell(const GroupMessage& message) override;
    bool AskYesNo(BoxInstance instance, const std::string& title, const std::string& text) override;
    bool AskOkCancel(BoxInstance instance, const std::string& title, const std::string& text) override;
    bool SelectFile(const std::string& title, const std::string& filter, std::string* path) override;
    void ShowProgress(const std::string& title, const std::string& text) override;
    void ProgressFailed() override;
    void HideProgress() override;

private:
    GuiProgressBox* progress_ = nullptr;
};

// Where the selector for one's own groups starts: the path chosen last in
// this run, else the player's data directory (which the player can write).
std::string OwnGroupStartPath();
void RememberOwnGroupPath(const std::string& path);
