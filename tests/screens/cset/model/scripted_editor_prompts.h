// The group operations' script, with the editor's own questions and dialogs.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>

#include "screens/cset/model/editor_prompts.h"
#include "tests/level/groups/scripted_prompts.h"

// Answers both the group operations' prompts and the editor's own prompts from queues that the
// test fills in advance. Each prompt takes the front entry of its queue, and every prompt is
// recorded in shown so that tests can check what was asked and in what order.
class ScriptedEditorPrompts : public ScriptedPrompts, public EditorPrompts {
public:
    std::deque<Answer> threeWay;                 // Yes/No/Cancel questions in turn
    std::deque<bool> continueAbort;              // true: Continue
    std::deque<std::optional<std::string>> passwords; // nothing: Cancel
    std::deque<std::optional<std::array<std::string, 4>>> borders; // nothing: Cancel
    // Each run of the select or split dialog; nothing: Cancel. `arrange` may
    // reorder the levels first, as dragging does.
    struct LevelChoice {
        std::optional<std::size_t> chosen;
        std::function<void(EditorState&)> arrange;
    };
    std::deque<LevelChoice> levelChoices;
    // Called when a three-way question is asked, before it is answered.
    std::function<void()> onThreeWay;

    // These overrides forward to ScriptedPrompts, so group-operation prompts read the same script
    // whichever base class the caller holds.
    void Tell(const GroupMessage& m) override { ScriptedPrompts::Tell(m); }
    bool AskYesNo(BoxInstance i, const std::string& t, const std::string& x) override
    {
        return ScriptedPrompts::AskYesNo(i, t, x);
    }
    bool AskOkCancel(BoxInstance i, const std::string& t, const std::string& x) override
    {
        return ScriptedPrompts::AskOkCancel(i, t, x);
    }
    bool SelectFile(const std::string& t, const std::string& f, std::string* p) override
    {
        return ScriptedPrompts::SelectFile(t, f, p);
    }
    void ShowProgress(const std::string& t, const std::string& x) override { ScriptedPrompts::ShowProgress(t, x); }
    void ProgressFailed() override { ScriptedPrompts::ProgressFailed(); }
    void HideProgress() override { ScriptedPrompts::HideProgress(); }

    Answer AskYesNoCancel(BoxInstance instance, const std::string& title, const std::string& text) override
    {
        shown.push_back({"yesnocancel", instance, title, text, ""});
        // The hook runs before the answer is taken, so a test can inspect or change state at the
        // moment the question appears.
        if (onThreeWay) onThreeWay();
        if (threeWay.empty()) {
            // An empty queue here means the code under test asked a question the test did not
            // expect; Cancel is returned so that the run can go on.
            ADD_FAILURE() << "an unscripted question: " << title;
            return Answer::Cancel;
        }
        const Answer answer = threeWay.front();
        threeWay.pop_front();
        return answer;
    }
    bool AskContinueAbort(BoxInstance instance, const std::string& title, const std::string& text) override
    {
        shown.push_back({"continueabort", instance, title, text, ""});
        // With no scripted answer this question quietly answers Abort, without failing the test.
        if (continueAbort.empty()) return false;
        const bool answer = continueAbort.front();
        continueAbort.pop_front();
        return answer;
    }
    bool AskGroupPassword(const std::string& path, std::string* entry) override
    {
        shown.push_back({"password", BoxInstance::Normal, "", path, ""});
        // An empty queue and a scripted Cancel both refuse; a Cancel entry is popped so that the
        // next call reads the next entry.
        if (passwords.empty() || !passwords.front()) {
            if (!passwords.empty()) passwords.pop_front();
            return false;
        }
        *entry = *passwords.front();
        passwords.pop_front();
        return true;
    }
    bool AskBorders(int, int, std::array<std::string, 4>* entries) override
    {
        // The four prefilled border strings are recorded, joined by commas, so that tests can
        // check what the dialog was shown with.
        shown.push_back({"borders", BoxInstance::Normal, "", (*entries)[0] + "," + (*entries)[1] + "," +
                                                                 (*entries)[2] + "," + (*entries)[3], ""});
        // Same rule as the password queue: nothing scripted or a Cancel entry refuses, and only a
        // real entry overwrites the fields.
        if (borders.empty() || !borders.front()) {
            if (!borders.empty()) borders.pop_front();
            return false;
        }
        *entries = *borders.front();
        borders.pop_front();
        return true;
    }
    bool ChooseLevel(EditorState& state, LevelDialog, std::size_t* chosen) override
    {
        // The index passed in is the dialog's preselection; it is recorded before any choice is
        // applied.
        shown.push_back({"levels", BoxInstance::Normal, "", std::to_string(*chosen), ""});
        if (levelChoices.empty()) return false;
        // The choice is copied because pop_front destroys the front entry.
        LevelChoice choice = levelChoices.front();
        levelChoices.pop_front();
        // arrange runs before the Cancel check, so a scripted drag still takes effect in a run
        // that ends in Cancel.
        if (choice.arrange) choice.arrange(state);
        if (!choice.chosen) return false;
        *chosen = *choice.chosen;
        return true;
    }
};
