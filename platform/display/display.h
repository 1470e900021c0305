// The graphics link of the chain: the screen mode chosen by the settings, the
// way frames reach the screen, the standard palette and colour-remap map, and
// the start-up progress texts.
#pragma once

#include "ground/errors/result.h"

ResultCode InitGraphics();
void ShutdownGraphics();

// Draws a start-up progress text centred on the screen, over the previous one
// (nothing without a presenter).
void ShowProgress(const char* text);

// The part of the screen that shows now, where the library's own dialogs must
// draw: with two video pages flipped, `screen` is only the first of them.
struct BITMAP* ShownScreen();

constexpr const char* kWindowTitle = "Coopla 0.3.0.0 - initialising...";
