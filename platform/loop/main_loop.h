// The main loop of the mode on top: 60 ticks per second, every pending tick
// consumed before a frame is drawn, so a slow machine drops frames but never
// slows the game's clock.
#pragma once

#include <functional>

#include "ground/errors/result.h"

struct BITMAP;
struct ScreenModeNode;

// Runs until node is finished or a handler fails.
ResultCode RunLoop(ScreenModeNode* node);

// A frame must be drawn before the loop next waits (the program's start, a
// mode that ended).
void ResetFrameState();
bool FramePending();
void RequestFrame();

// Frames drawn in the last second (with enablefpsmeasurement).
int MeasuredFps();

// How the loop waits; empty: the game library's rest(). Tests advance a fake
// clock here.
using LoopSleep = std::function<void(int milliseconds)>;
void SetLoopSleep(LoopSleep sleep);
void LoopSleepFor(int milliseconds);

// Told the new page and drawing target after each flip of two pages (the GUI
// toolkit installs it).
using PageChangedHandler = void (*)(int currentPage, BITMAP* drawTarget);
void SetPageChangedHandler(PageChangedHandler handler);

// The sound of coming back to the display (the program plays slot 0 with it).
using SwitchInSoundHandler = void (*)();
void SetSwitchInSoundHandler(SwitchInSoundHandler handler);
