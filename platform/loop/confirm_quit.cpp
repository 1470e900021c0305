#include "confirm_quit.h"

#include "process_hooks.h"
#include "text_format.h"
#include "user_messages.h"

int ConfirmQuit()
{
    const bool closing = CloseRequested.load() != 0;
    return AskYesNo({BoxInstance::Normal, closing ? "Exit confirmation" : "Quit confirmation", kBoxCentreCritical,
                     FormatText("You are about to %s the %s. Are you sure?", closing ? "exit" : "quit",
                                closing ? "program" : "level")});
}
