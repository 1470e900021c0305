// The graphics link of the chain and the start-up progress texts.
#pragma once

#include "result.h"

ResultCode InitGraphics();
void ShutdownGraphics();
// Draws a start-up progress text centred on the screen (nothing without a screen).
void ShowProgress(const char* text);
