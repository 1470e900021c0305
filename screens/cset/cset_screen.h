// The construction set's screen mode: the level above, the panel below,
// the carried picture following the pointer.
#pragma once

#include "ground/errors/result.h"

struct CsetScreen;
struct ScreenMode;

extern const ScreenMode kCsetScreenMode;

// Runs the construction set on screen until it is left.
ResultCode RunCsetScreen(CsetScreen& screen);
// The screen while its mode runs, else null (for drop handlers, which are
// given no user argument).
CsetScreen* ActiveCsetScreen();

// The level picture of the current level made again and the view set on
// it (after a test play, or another level).
ResultCode ShowCurrentLevel(CsetScreen& screen);
// The same with the view at (viewX, viewY) rather than the start view.
ResultCode ShowCurrentLevelAt(CsetScreen& screen, int viewX, int viewY);
// The window title with the group's name and the change marker.
void SetCsetWindowTitle(CsetScreen& screen);
