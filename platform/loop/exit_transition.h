// The closing picture when the program is left: a circle closing over the
// mode below in one second.
#pragma once

#include "ground/errors/result.h"

struct BITMAP;
struct ScreenMode;

// Runs the transition once per process; afterwards (or at once when it has
// already run) the mode on top at the call is finished.
ResultCode RunExitTransition();

extern const ScreenMode ExitTransitionMode;

// Fills everything of target outside the circle of radius around (cx, cy);
// radius 0 or less fills it all.
void FillOutsideCircle(BITMAP* target, int cx, int cy, int radius, int colour);
