// State that the game library's threads touch: the timer hooks only count,
// the window hooks only set flags. The main loop reads and clears them.
#pragma once

#include <atomic>
#include <cstdint>

extern std::atomic<std::int32_t> PendingTicks;      // 60 Hz ticks not yet consumed
extern std::atomic<std::int32_t> TenthTicks;        // tenths of a second for the frame-rate measurement
extern std::atomic<std::int32_t> CloseRequested;    // -1 after the close button or the global exit key
extern std::atomic<std::int32_t> DisplaySwitchedIn; // -1 after the display was given back

constexpr int kTicksPerSecond = 60;
constexpr int kMeasureTicksPerSecond = 10;

void TickTimerHook();
void TenthTimerHook();
void CloseButtonHook();
void DisplaySwitchInHook();
void DisplaySwitchOutHook();
// What leaving the display does beyond the hooks (the program stops the sounds).
void SetDisplaySwitchOutAction(void (*action)());
// Returns non-zero when it has handled the assertion.
int AssertionHook(const char* message);
