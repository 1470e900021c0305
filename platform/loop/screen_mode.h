// Screen modes: every screen, dialog and transition is a table of handlers
// run on a stack. Running a mode pushes it over the mode that ran it, runs the
// main loop on it until it declares itself finished, and pops it again.
#pragma once

#include <cstdint>

#include "ground/errors/result.h"

struct ScreenModeNode;

// Traits of a kind of screen.
enum ScreenModeTraits : std::uint32_t {
    // Drawn over the picture of the mode below (dialogs, transitions, the
    // level-start screen).
    kOverlayMode = 1u << 0,
    // Gives no sound when the display is handed back (the game, the exit
    // transition).
    kSilentSwitchIn = 1u << 1,
};

// One constant table per kind of screen. A null handler does nothing.
struct ScreenMode {
    ResultCode (*Enter)(ScreenModeNode* node);
    void (*Leave)(ScreenModeNode* node);
    ResultCode (*Tick)(ScreenModeNode* node);
    ResultCode (*Update)(ScreenModeNode* node, int ticks);
    ResultCode (*PreDraw)(ScreenModeNode* node);
    ResultCode (*Draw)(ScreenModeNode* node);
    std::uint32_t traits;
};

// One running mode. Flags are -1 (true) or 0.
struct ScreenModeNode {
    const ScreenMode* mode = nullptr;
    ScreenModeNode* below = nullptr;
    ScreenModeNode* above = nullptr;
    void* argument = nullptr;     // owned by whoever ran the mode
    std::int32_t finished = 0;    // set by the mode to end its loop
    std::int32_t dirty = 0;       // the whole picture must be redrawn
    std::int32_t dirtyCarry = 0;  // the redraw is still owed to the other page
    std::int32_t redrawNow = 0;   // ComputeRedraw: redraw in this frame
    std::int32_t redrawFresh = 0; // ComputeRedraw: the request is new in this frame
};

// Runs mode until it is finished. Leave is called only after a normal end;
// any failure leaves the stack as it was before the call.
ResultCode RunScreenMode(const ScreenMode* mode, void* argument);
ScreenModeNode* TopScreenMode();

// Shared handlers.
void LeaveNothing(ScreenModeNode* node);
ResultCode TickNothing(ScreenModeNode* node);
// A mode drawn over another lets the ticks of the one below run on.
ResultCode TickBelow(ScreenModeNode* node);
ResultCode PreDrawBelow(ScreenModeNode* node);

// Calling another node's handlers (a null handler does nothing).
ResultCode CallEnter(ScreenModeNode* node);
void CallLeave(ScreenModeNode* node);
ResultCode CallTick(ScreenModeNode* node);
ResultCode CallUpdate(ScreenModeNode* node, int ticks);
ResultCode CallPreDraw(ScreenModeNode* node);
ResultCode CallDraw(ScreenModeNode* node);

void MarkDirty(ScreenModeNode* node);
void MarkBelowDirty(ScreenModeNode* node);
void MarkAboveDirty(ScreenModeNode* node);

// Decides from dirty and the page count whether this frame redraws the whole
// mode; with two pages a request is served on two frames in a row.
void ComputeRedraw(ScreenModeNode* node);
bool RedrawNow(const ScreenModeNode* node);
bool RedrawFresh(const ScreenModeNode* node);

bool IsOverlayMode(const ScreenModeNode* node);

// After a long operation, so that the loop does not catch up on it.
void ResetPendingTicks();
