/*
 * Routes message boxes to a handler set at run time; without one, the title and text are printed
 * as two lines on stdout.
 */
#include "user_messages.h"

#include <cstdio>

namespace {
MessageBoxHandler gHandler = nullptr;
}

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

void PrintToStdout(const std::string& text)
{
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}
