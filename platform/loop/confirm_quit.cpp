/*
 * Shows a yes/no box that asks about exiting the program when a close was requested, or about
 * quitting the level otherwise, and returns the box's result.
 */
#include "platform/loop/confirm_quit.h"

#include "platform/loop/process_hooks.h"
#include "ground/text_format.h"
#include "ground/errors/user_messages.h"

int ConfirmQuit()
{
    const bool closing = CloseRequested.load() != 0;
    return AskYesNo({BoxInstance::Normal, closing ? "Exit confirmation" : "Quit confirmation", kBoxCentreCritical,
                     FormatText("You are about to %s the %s. Are you sure?", closing ? "exit" : "quit",
                                closing ? "program" : "level")});
}
