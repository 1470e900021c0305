/*
 * Saves the current level picture as the level image. SaveLevelImage receives a GroupPrompts whose
 * questions and messages appear as message boxes. Nothing happens when there is no level picture;
 * afterwards AfterBox redraws the screen that the boxes covered.
 */
#include "screens/game/level_image_command.h"

#include <allegro.h>

#include "ground/errors/user_messages.h"
#include "level/groups/level_image.h"
#include "platform/display/level_view.h"
#include "screens/game/game_screen_state.h"
#include "screens/game/level_commands.h"

namespace {

// Saving the image only ever tells the player where it went, or why not.
class MessageBoxPrompts final : public GroupPrompts {
public:
    void Tell(const GroupMessage& message) override
    {
        ShowMessageBox({message.instance, message.button, message.title, kBoxCentre, message.text});
    }
    bool AskYesNo(BoxInstance instance, const std::string& title, const std::string& text) override
    {
        return ::AskYesNo({instance, title, kBoxCentre, text}) == kDialogFirstButton;
    }
    bool AskOkCancel(BoxInstance instance, const std::string& title, const std::string& text) override
    {
        // OK/Cancel uses the same yes/no box, with its first button counting as OK.
        return AskYesNo(instance, title, text);
    }
    // No file dialog is offered: every file selection request is declined.
    bool SelectFile(const std::string&, const std::string&, std::string*) override { return false; }
    // Progress reports are ignored, so saving shows only its messages.
    void ShowProgress(const std::string&, const std::string&) override {}
    void ProgressFailed() override {}
    void HideProgress() override {}
};

} // namespace

void SaveShownLevelImage(GameScreen& screen)
{
    BITMAP* picture = LevelPicture();
    if (!picture) return;
    PALETTE palette;
    // The palette is read from the display so the image is saved with the colours it shows now.
    get_palette(palette);
    MessageBoxPrompts prompts;
    SaveLevelImage(prompts, picture, palette);
    AfterBox(screen);
}
