// Running a window as a dialog: a screen mode pushed over the current one,
// drawn over it, that ends when a closing component is activated, a press
// outside closes it, or the program is asked to close.
#pragma once

#include "ground/errors/result.h"
#include "screens/gui/gui_instance.h"

struct ScreenMode;

// The runWindow callback of the program's instances.
ResultCode guiRunDialogMode(const GuiDialogRun& run);
const ScreenMode& guiDialogScreenMode();

// Dialog results: the first (affirmative) button, the middle No of three, the
// last (negative) button or a dialog closed otherwise.
constexpr int kGuiFirstButton = 0x1FEEDB0B;
constexpr int kGuiMiddleNo = 0x1A7EF00D;
constexpr int kGuiLastButton = 0x1A7EAC0D;

// The message of the button that closed a dialog on list, or kGuiLastButton.
int guiDialogResult(const struct GuiComponentList* list);
