// How the player's speed controls turn into a requested speed. Every request
// is clamped to [minimum selectable speed, 180] when it is applied; these
// only say what is asked for.
#pragma once

#include <cstdint>

// The decrease and increase buttons: 1 with the first pointer button, 4 with
// the second (button 0 is a keyboard shortcut; see KeyStep).
int ButtonStep(int pointerButton);
// The Up and Down arrow keys: 1, 4 with shift, the other way round when the
// mouse-wheel setting inverts the speed change.
int KeyStep(bool shiftHeld, bool inverted);
// The speed for a click x pixels into the speed bar's button: 3x - 9.
std::int64_t SpeedBarSpeed(int clickX);
// What the wheel adds: movement times the display ticks of the frame, times
// 4 with shift, negated when inverted.
std::int64_t WheelChange(int wheelDelta, int displayTicks, bool shiftHeld, bool inverted);
