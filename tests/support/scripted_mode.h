// A screen mode that does what a test scripts and records what the loop asks
// of it.
#pragma once

#include <vector>

#include "platform/loop/process_hooks.h"
#include "ground/errors/result.h"
#include "platform/loop/screen_mode.h"

// A single global script that every callback reads and writes, so counts and settings left by one
// test stay in place for the next unless the script is reassigned.
struct ModeScript {
    // what the mode does
    ResultCode enterResult = RESULT_OK;
    bool finishInEnter = false;
    bool finishInUpdate = false;
    // Compared with the tick count after it has been incremented, so the first call sees 1;
    // finishInTick = 3 finishes on the third call, and 0 never matches.
    int finishInTick = 0; // the n-th tick finishes the mode (0: never)
    bool resetPendingInFirstTick = false;
    ResultCode drawResult = RESULT_OK;
    void (*onDraw)() = nullptr;
    // what happened
    int enters = 0, leaves = 0, ticks = 0, preDraws = 0, draws = 0;
    std::vector<int> updateCounts;
    std::vector<int> pendingAtDraw;
    std::vector<int> pendingInTicks;
    std::vector<bool> dirtyAtDraw;
};

inline ModeScript gScript;

inline ResultCode ScriptedEnter(ScreenModeNode* node)
{
    ++gScript.enters;
    // Every callback here marks the mode done the same way, by setting finished to -1.
    if (gScript.finishInEnter) node->finished = -1;
    return gScript.enterResult;
}
inline void ScriptedLeave(ScreenModeNode*) { ++gScript.leaves; }
inline ResultCode ScriptedUpdate(ScreenModeNode* node, int ticks)
{
    gScript.updateCounts.push_back(ticks);
    if (gScript.finishInUpdate) node->finished = -1;
    return RESULT_OK;
}
inline ResultCode ScriptedTick(ScreenModeNode* node)
{
    ++gScript.ticks;
    // The reset runs before the pending count is recorded, so pendingInTicks[0] holds the count
    // after the reset.
    if (gScript.resetPendingInFirstTick && gScript.ticks == 1) ResetPendingTicks();
    gScript.pendingInTicks.push_back(PendingTicks.load());
    if (gScript.ticks == gScript.finishInTick) node->finished = -1;
    return RESULT_OK;
}
inline ResultCode ScriptedPreDraw(ScreenModeNode*)
{
    ++gScript.preDraws;
    return RESULT_OK;
}
inline ResultCode ScriptedDraw(ScreenModeNode* node)
{
    ++gScript.draws;
    gScript.pendingAtDraw.push_back(PendingTicks.load());
    // Recorded before ComputeRedraw is called, so the value is the one the loop handed to the
    // draw.
    gScript.dirtyAtDraw.push_back(node->dirty != 0);
    ComputeRedraw(node);
    if (gScript.onDraw) gScript.onDraw();
    return gScript.drawResult;
}

// The initialiser is positional, so these callbacks must stay in the order that ScreenMode
// declares its members.
inline const ScreenMode kScriptedMode = {ScriptedEnter,   ScriptedLeave, ScriptedTick, ScriptedUpdate,
                                         ScriptedPreDraw, ScriptedDraw,  0};
