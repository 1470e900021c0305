// Messages to the user. Once the GUI toolkit is up they appear in its message
// boxes; before that, and after shutdown, they go to standard output, never to
// the library's message window (which would block under X11).
#pragma once

#include <string>

// Message box flags of the toolkit.
constexpr int kBoxCentre = 0x10000;
constexpr int kBoxCentreRememberModal = 0x150000;

enum class BoxInstance { Normal, Error };

struct MessageBoxRequest {
    BoxInstance instance;
    std::string button;
    std::string title;
    int flags;
    std::string text;
};

// The toolkit installs its message box here while it is up (nullptr: none).
using MessageBoxHandler = void (*)(const MessageBoxRequest& request);
void SetMessageBoxHandler(MessageBoxHandler handler);
bool MessageBoxesAvailable();

// Shows the box, or prints its text when no toolkit is up.
void ShowMessageBox(const MessageBoxRequest& request);

// Dialog results of the toolkit.
constexpr int kDialogFirstButton = 0x1FEEDB0B; // Yes
constexpr int kDialogNo = 0x1A7EF00D;
constexpr int kDialogLastOrClosed = 0x1A7EAC0D;

constexpr int kBoxCentreCritical = 0x90000;

struct YesNoRequest {
    BoxInstance instance;
    std::string title;
    int flags;
    std::string text;
};

// The toolkit installs its Yes/No box here while it is up (nullptr: none).
using YesNoBoxHandler = int (*)(const YesNoRequest& request);
void SetYesNoBoxHandler(YesNoBoxHandler handler);

// The answer of the box. Without a toolkit nobody can be asked, and the
// question is printed and answered Yes, so that leaving stays possible.
int AskYesNo(const YesNoRequest& request);

// Standard output, flushed at once.
void PrintToStdout(const std::string& text);
