// Installing and removing the keyboard and the pointer device.
#pragma once

#include "ground/errors/result.h"

ResultCode InstallKeyboard();
void RemoveKeyboard();
// virtualButtons: modifier keys plus the first button act as buttons 2-4.
ResultCode InstallPointer(bool virtualButtons);
void RemovePointer();
int PointerButtonCount();
// The buttons the program uses for a device that reports `reported`.
int UsableButtonCount(int reported, bool virtualButtons);
