// Message boxes: a centred window of justified text with one to three buttons,
// run as a dialog until a button closes it. Enter is the first button; Esc the
// last, in boxes of two and three buttons.
//
// A box that cannot be built whole is not shown half-made: it gives the
// negative answer at once (and prints its text when its window cannot be
// made), so a box never waits without a way out.
#pragma once

#include <cstdint>

#include "ground/errors/result.h"
#include "screens/gui/windows/gui_dialog.h"

struct GuiInstance;
struct GuiComponentList;

// The formats are literals of the program; texts go in as arguments.
void guiMessageBox(GuiInstance* instance, const char* buttonCaption, const char* title, int flags,
                   const char* format, ...) __attribute__((format(printf, 5, 6)));
// kGuiFirstButton, kGuiMiddleNo or kGuiLastButton.
int guiAskYesNoCancel(GuiInstance* instance, const char* title, int flags, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// True when the first button was pressed.
bool guiAskTwoButtons(GuiInstance* instance, const char* firstCaption, const char* secondCaption, const char* title,
                      int flags, const char* format, ...) __attribute__((format(printf, 6, 7)));
bool guiAskOkCancel(GuiInstance* instance, const char* title, int flags, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
bool guiAskYesNo(GuiInstance* instance, const char* title, int flags, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
bool guiAskContinueAbort(GuiInstance* instance, const char* title, int flags, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// The box behind them all: up to three captions, the text already formatted.
// Returns the message of the button pressed, kGuiLastButton if none.
int guiRunMessageBox(GuiInstance* instance, const char* const* captions, int captionCount, const char* title,
                     int flags, const char* text);

// Two text buttons for dialogs that build their own list: OK-like
// (kGuiFirstButton, Enter) and Cancel-like (kGuiLastButton, Esc) 10 pixels to
// its right. Both close the dialog.
ResultCode guiAddOkCancelRow(GuiComponentList* list, int x, int y, const char* okCaption, const char* cancelCaption,
                             const char* okTooltip, const char* cancelTooltip);

// Padding of dialog text buttons and the message window's margins.
constexpr int kGuiDialogButtonPadX = 19;
constexpr int kGuiDialogButtonPadY = 4;
constexpr int kGuiDialogButtonGap = 10;
constexpr int kGuiMessageMargin = 16;
