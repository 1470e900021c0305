// Answers the group operations' questions from a script and records every
// box, so tests can check what the player was told.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "level/groups/group_prompts.h"

// One record per box or file selector shown; for "select" the text field holds the filter and the
// button stays empty.
struct ShownBox {
    std::string kind; // "tell", "yesno", "okcancel", "select"
    BoxInstance instance = BoxInstance::Normal;
    std::string title;
    std::string text;
    std::string button;
};

// Every question is both recorded in shown and answered from a queue, so a test can check what was
// asked as well as what happened next.
class ScriptedPrompts : public GroupPrompts {
public:
    // Consumed from the front by Next; AskYesNo and AskOkCancel share this one queue.
    std::deque<bool> answers;            // Yes/OK = true, in the order asked
    std::deque<std::string> selections;  // file selector results; empty: cancelled
    std::vector<ShownBox> shown;
    std::vector<std::string> progress;   // "show:<title>/<text>", "failed", "hide"

    void Tell(const GroupMessage& m) override { shown.push_back({"tell", m.instance, m.title, m.text, m.button}); }
    bool AskYesNo(BoxInstance instance, const std::string& title, const std::string& text) override
    {
        shown.push_back({"yesno", instance, title, text, ""});
        return Next();
    }
    bool AskOkCancel(BoxInstance instance, const std::string& title, const std::string& text) override
    {
        shown.push_back({"okcancel", instance, title, text, ""});
        return Next();
    }
    bool SelectFile(const std::string& title, const std::string& filter, std::string* path) override
    {
        shown.push_back({"select", BoxInstance::Normal, title, filter, ""});
        // An empty queue and an empty string both mean cancel; the empty entry is consumed so that
        // later selections line up with later calls.
        if (selections.empty() || selections.front().empty()) {
            if (!selections.empty()) selections.pop_front();
            return false;
        }
        *path = selections.front();
        selections.pop_front();
        return true;
    }
    void ShowProgress(const std::string& title, const std::string& text) override
    {
        progress.push_back("show:" + title + "/" + text);
    }
    void ProgressFailed() override { progress.push_back("failed"); }
    void HideProgress() override { progress.push_back("hide"); }

    // Titles alone, in the order the boxes appeared, for compact comparisons.
    std::vector<std::string> Titles() const
    {
        std::vector<std::string> titles;
        for (const ShownBox& box : shown) titles.push_back(box.title);
        return titles;
    }

private:
    bool Next()
    {
        // Running out of answers fails the test but still returns false, as if the player had said
        // No or Cancel, so the run continues.
        if (answers.empty()) {
            ADD_FAILURE() << "a question nobody scripted an answer for";
            return false;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
};
