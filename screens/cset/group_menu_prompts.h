// The editor's questions and dialogs in the toolkit's boxes and Allegro's
// dialogs: what the group and level commands of the model are handed.
#pragma once

#include "screens/cset/model/editor_prompts.h"
#include "screens/groups/toolkit_group_prompts.h"

// The shared box questions, file selection and progress are forwarded to ToolkitGroupPrompts. The
// editor-only dialogs and questions are defined in group_menu_prompts.cpp.
class ToolkitEditorPrompts final : public EditorPrompts {
public:
    void Tell(const GroupMessage& message) override { boxes_.Tell(message); }
    bool AskYesNo(BoxInstance instance, const std::string& title, const std::string& text) override
    {
        return boxes_.AskYesNo(instance, title, text);
    }
    bool AskOkCancel(BoxInstance instance, const std::string& title, const std::string& text) override
    {
        return boxes_.AskOkCancel(instance, title, text);
    }
    bool SelectFile(const std::string& title, const std::string& filter, std::string* path) override
    {
        return boxes_.SelectFile(title, filter, path);
    }
    void ShowProgress(const std::string& title, const std::string& text) override { boxes_.ShowProgress(title, text); }
    void ProgressFailed() override { boxes_.ProgressFailed(); }
    void HideProgress() override { boxes_.HideProgress(); }

    Answer AskYesNoCancel(BoxInstance instance, const std::string& title, const std::string& text) override;
    bool AskContinueAbort(BoxInstance instance, const std::string& title, const std::string& text) override;
    bool AskGroupPassword(const std::string& path, std::string* entry) override;
    bool AskBorders(int width, int height, std::array<std::string, 4>* entries) override;
    bool ChooseLevel(EditorState& state, LevelDialog dialog, std::size_t* chosen) override;

private:
    // ShowProgress, ProgressFailed and HideProgress all go to this one member, so one object must
    // see a progress box through from show to hide.
    ToolkitGroupPrompts boxes_;
};
