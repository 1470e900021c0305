/*
 * Turns the speed controls (buttons, arrow keys, speed-bar clicks and wheel) into raw steps or
 * target speeds. Clamping happens where these are applied.
 */
#include "screens/game/speed_requests.h"

namespace {

constexpr int kFineStep = 1;
constexpr int kCoarseStep = 4;
constexpr int kSecondPointerButton = 2;

} // namespace

int ButtonStep(int pointerButton) { return pointerButton == kSecondPointerButton ? kCoarseStep : kFineStep; }

int KeyStep(bool shiftHeld, bool inverted)
{
    const int step = shiftHeld ? kCoarseStep : kFineStep;
    return inverted ? -step : step;
}

// Example: a click 10 pixels in asks for 3 * 10 - 9 = 21. The 64-bit product cannot overflow for
// any int x.
std::int64_t SpeedBarSpeed(int clickX) { return 3 * static_cast<std::int64_t>(clickX) - 9; }

std::int64_t WheelChange(int wheelDelta, int displayTicks, bool shiftHeld, bool inverted)
{
    // Example: a wheel delta of -2 over 3 display ticks with shift held gives -2 * 3 * 4 = -24, or
    // 24 when inverted.
    const std::int64_t change = static_cast<std::int64_t>(wheelDelta) * displayTicks * (shiftHeld ? kCoarseStep : 1);
    return inverted ? -change : change;
}
