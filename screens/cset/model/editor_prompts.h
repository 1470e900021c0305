// What the construction set's group and level commands ask of whoever runs
// them, beyond the group file operations' boxes: three-button questions, the
// group-password and add-borders dialogs and the select and split dialogs.
// The screen answers with the toolkit; tests answer with a script.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "level/groups/group_prompts.h"

struct EditorState;

enum class Answer { Yes, No, Cancel };

enum class LevelDialog { Select, Split };

class EditorPrompts : public GroupPrompts {
public:
    // Yes, No, Cancel; closing the box is Cancel.
    virtual Answer AskYesNoCancel(BoxInstance instance, const std::string& title, const std::string& text) = 0;
    // True for "Continue", false for "Abort".
    virtual bool AskContinueAbort(BoxInstance instance, const std::string& title, const std::string& text) = 0;
    // The group-password dialog for the file at path; false when not confirmed with OK.
    virtual bool AskGroupPassword(const std::string& path, std::string* entry) = 0;
    // The add-borders dialog with the entries top, bottom, left, right as
    // typed (they start as "0" and keep what was typed when shown again);
    // false when not confirmed with OK.
    virtual bool AskBorders(int width, int height, std::array<std::string, 4>* entries) = 0;
    // The select-level or split dialog on the group; the user may reorder
    // the levels in it. *chosen starts at the level chosen beforehand; false
    // for Cancel.
    virtual bool ChooseLevel(EditorState& state, LevelDialog dialog, std::size_t* chosen) = 0;
};
