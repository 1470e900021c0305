#include "screens/groups/toolkit_group_prompts.h"

#include <allegro.h>
#include <cstring>
#include <vector>

#include "ground/files/user_directories.h"
#include "screens/groups/dialog_keys.h"
#include "screens/gui/gui_core.h"
#include "screens/gui/windows/gui_allegro_dialogs.h"
#include "screens/gui/windows/gui_message_box.h"
#include "screens/gui/windows/gui_progress_box.h"
#include "screens/gui/windows/gui_window.h"

namespace {

// Room for any path the system takes; a path that fills it may have been cut
// by the selector and is refused rather than used.
constexpr int kSelectorPathBytes = 4096 * 4;
constexpr int kSelectorWidth = 432;
constexpr int kSelectorHeight = 280;

std::string gOwnGroupPath;

GuiInstance* InstanceFor(BoxInstance instance)
{
    return instance == BoxInstance::Error ? guiErrorInstance() : guiNormalInstance();
}

// The boxes are drawn straight onto the screen while the screen under them
// waits for the dialogs to end, so what a box covered is put back when it
// closes; otherwise its edges stay around the next dialog.
class ScreenUnderBox {
public:
    ScreenUnderBox() : copy_(screen ? create_bitmap(screen->w, screen->h) : nullptr)
    {
        if (!copy_) return;
        scare_mouse();
        blit(screen, copy_, 0, 0, 0, 0, screen->w, screen->h);
        unscare_mouse();
    }
    ~ScreenUnderBox()
    {
        if (!copy_) return;
        scare_mouse();
        blit(copy_, screen, 0, 0, 0, 0, copy_->w, copy_->h);
        unscare_mouse();
        destroy_bitmap(copy_);
    }
    ScreenUnderBox(const ScreenUnderBox&) = delete;
    ScreenUnderBox& operator=(const ScreenUnderBox&) = delete;

private:
    BITMAP* copy_;
};

} // namespace

ToolkitGroupPrompts::~ToolkitGroupPrompts() { HideProgress(); }

void ToolkitGroupPrompts::Tell(const GroupMessage& message)
{
    ScreenUnderBox under;
    guiMessageBox(InstanceFor(message.instance), message.button.c_str(), message.title.c_str(), kGuiBoxFlags, "%s",
                  message.text.c_str());
}

bool ToolkitGroupPrompts::AskYesNo(BoxInstance instance, const std::string& title, const std::string& text)
{
    ScreenUnderBox under;
    return guiAskYesNo(InstanceFor(instance), title.c_str(), kGuiBoxFlags, "%s", text.c_str());
}

bool ToolkitGroupPrompts::AskOkCancel(BoxInstance instance, const std::string& title, const std::string& text)
{
    ScreenUnderBox under;
    return guiAskOkCancel(InstanceFor(instance), title.c_str(), kGuiBoxFlags, "%s", text.c_str());
}

bool ToolkitGroupPrompts::SelectFile(const std::string& title, const std::string& filter, std::string* path)
{
    std::vector<char> buffer(kSelectorPathBytes, '\0');
    // A start path that does not fit starts the selector in the current directory.
    if (path->size() < buffer.size() - 1) std::memcpy(buffer.data(), path->data(), path->size());
    const bool chosen = guiFileSelect(title.c_str(), buffer.data(), filter.c_str(), static_cast<int>(buffer.size()),
                                      kSelectorWidth, kSelectorHeight) != 0;
    ForgetDialogKeys();
    if (!chosen) return false;
    const std::size_t length = std::strlen(buffer.data());
    if (length >= buffer.size() - 1) {
        Tell({BoxInstance::Error, "ERROR!",
              "The path of the chosen file is longer than Coopla can take, so it was not used.", "Oh dear!"});
        return false;
    }
    path->assign(buffer.data(), length);
    return true;
}

void ToolkitGroupPrompts::ShowProgress(const std::string& title, const std::string& text)
{
    HideProgress();
    progress_ = guiShowProgressBox(guiNormalInstance(), title.c_str(), text.c_str(), kGuiBoxFlags);
}

void ToolkitGroupPrompts::ProgressFailed() { guiProgressBoxFailed(progress_); }

void ToolkitGroupPrompts::HideProgress()
{
    if (progress_) guiHideProgressBox(progress_);
    progress_ = nullptr;
}

std::string OwnGroupStartPath()
{
    if (!gOwnGroupPath.empty()) return gOwnGroupPath;
    const std::string directory = UserDataDirectory();
    if (MakeDirectories(directory) >= 0) return directory + "/";
    return "";
}

void RememberOwnGroupPath(const std::string& path) { gOwnGroupPath = path; }
