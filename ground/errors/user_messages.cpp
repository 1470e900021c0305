/*
 * Routes user messages through function pointers that the toolkit installs, kept in file-level
 * state. While no handler is set, including after nullptr is set again, the title and text are
 * printed to standard output instead, flushed after each message.
 */
#include "ground/errors/user_messages.h"

#include <cstdio>

namespace {
MessageBoxHandler gHandler = nullptr;
YesNoBoxHandler gYesNoHandler = nullptr;
} // namespace

void SetMessageBoxHandler(MessageBoxHandler handler) { gHandler = handler; }

bool MessageBoxesAvailable() { return gHandler != nullptr; }

void ShowMessageBox(const MessageBoxRequest& request)
{
    if (gHandler) {
        gHandler(request);
        return;
    }
    PrintToStdout(request.title + "\n" + request.text + "\n");
}

void SetYesNoBoxHandler(YesNoBoxHandler handler) { gYesNoHandler = handler; }

int AskYesNo(const YesNoRequest& request)
{
    if (gYesNoHandler) return gYesNoHandler(request);
    PrintToStdout(request.title + "\n" + request.text + "\n");
    return kDialogFirstButton;
}

void PrintToStdout(const std::string& text)
{
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}
