// What the group file operations need from whoever calls them: message boxes,
// questions, the file selector and the progress box. The screens answer with
// the toolkit's boxes; tests answer with a script.
#pragma once

#include <string>

#include "ground/errors/user_messages.h"

struct GroupMessage {
    BoxInstance instance;
    std::string title;
    std::string text;
    std::string button;
};

class GroupPrompts {
public:
    virtual ~GroupPrompts() = default;

    // A box with one button.
    virtual void Tell(const GroupMessage& message) = 0;
    // True for "Yes".
    virtual bool AskYesNo(BoxInstance instance, const std::string& title, const std::string& text) = 0;
    // True for "OK".
    virtual bool AskOkCancel(BoxInstance instance, const std::string& title, const std::string& text) = 0;
    // The file selector, starting at *path; false when cancelled. A path it
    // cannot hand back whole is refused with a message (and false), never cut.
    virtual bool SelectFile(const std::string& title, const std::string& filter, std::string* path) = 0;

    // The progress box stands from Show to Hide; Failed makes it say "Error!".
    virtual void ShowProgress(const std::string& title, const std::string& text) = 0;
    virtual void ProgressFailed() = 0;
    virtual void HideProgress() = 0;
};

// The progress box of one operation, hidden on every way out.
class ProgressShown {
public:
    ProgressShown(GroupPrompts& prompts, const std::string& title, const std::string& text) : prompts_(prompts)
    {
        prompts_.ShowProgress(title, text);
    }
    ~ProgressShown() { prompts_.HideProgress(); }
    ProgressShown(const ProgressShown&) = delete;
    ProgressShown& operator=(const ProgressShown&) = delete;

private:
    GroupPrompts& prompts_;
};
