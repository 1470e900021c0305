#include "platform/loop/main_loop.h"

#include <allegro.h>

#include "platform/display/display_state.h"
#include "platform/display/frame_presenter.h"
#include "platform/input/input_state.h"
#include "platform/loop/process_hooks.h"
#include "platform/loop/screen_mode.h"
#include "ground/settings/settings.h"

namespace {

constexpr int kIdleSleepMilliseconds = 1;
constexpr int kSwitchInSettleMilliseconds = 40;
constexpr int kFpsHistorySize = 10;

struct FrameState {
    bool framePending = true;
    int framesThisTenth = 0;
    int measuredFps = 0;
    int history[kFpsHistorySize] = {};
    int historyIndex = 0;
};

FrameState gFrames;
LoopSleep gSleep;
PageChangedHandler gPageChanged = nullptr;
SwitchInSoundHandler gSwitchInSound = nullptr;

// A handler may have reset the count meanwhile: it never goes below 0, or the
// loop would draw frames without waiting until the timer caught up.
void ConsumeOneTick()
{
    std::int32_t pending = PendingTicks.load();
    while (pending > 0 && !PendingTicks.compare_exchange_weak(pending, pending - 1)) {
    }
}

void HandleSwitchIn(ScreenModeNode* node)
{
    LoopSleepFor(kSwitchInSettleMilliseconds);
    MarkDirty(node);
    if (IsOverlayMode(node)) MarkBelowDirty(node);
    if (!(node->mode->traits & kSilentSwitchIn) && gSwitchInSound) gSwitchInSound();
    DisplaySwitchedIn.store(0);
    // The time away is not caught up on.
    PendingTicks.store(0);
}

// Returns a failure, or 0 (the node may be finished then).
ResultCode ConsumePendingTicks(ScreenModeNode* node)
{
    while (PendingTicks.load() > 0 && !node->finished) {
        // Back from elsewhere: the ticks counted while away are dropped, not
        // caught up on.
        if (DisplaySwitchedIn.load()) {
            HandleSwitchIn(node);
            gFrames.framePending = true;
            break;
        }
        const int count = PendingTicks.load();
        UpdateInput();
        if (settings::useglobalexitkey && KeyPressed(KEY_EQUALS)) CloseRequested.store(-1);

        ResultCode result = CallUpdate(node, count);
        if (result < 0) return result;
        if (node->finished) {
            gFrames.framePending = true;
            return RESULT_OK;
        }
        for (int i = 0; i < count; ++i) {
            result = CallTick(node);
            if (result < 0) return result;
            if (node->finished) {
                gFrames.framePending = true;
                return RESULT_OK;
            }
            ConsumeOneTick();
        }
        if (DisplaySwitchedIn.load()) HandleSwitchIn(node);
        gFrames.framePending = true;
    }
    return RESULT_OK;
}

// The rate is the number of frames drawn in the last ten tenths of a second.
void MeasureFrameRate()
{
    if (!settings::enablefpsmeasurement) return;
    bool tenthPassed = false;
    while (TenthTicks.load() > 0) {
        const int frames = tenthPassed ? 0 : gFrames.framesThisTenth;
        int& slot = gFrames.history[gFrames.historyIndex];
        gFrames.measuredFps += frames - slot;
        slot = frames;
        TenthTicks.fetch_sub(1);
        gFrames.historyIndex = (gFrames.historyIndex + 1) % kFpsHistorySize;
        tenthPassed = true;
    }
    if (tenthPassed) gFrames.framesThisTenth = 0;
}

ResultCode DrawFrame(ScreenModeNode* node)
{
    BeginFrame();
    ResultCode result = CallPreDraw(node);
    if (result >= 0) result = CallDraw(node);
    // Ended even after a failure, so that the target and the pointer are
    // given back.
    EndFrame();
    if (result < 0) return result;
    if (PageCount() == 2 && gPageChanged) gPageChanged(CurrentPage(), DrawTarget);
    if (settings::enablefpsmeasurement) ++gFrames.framesThisTenth;
    gFrames.framePending = false;
    return RESULT_OK;
}

} // namespace

ResultCode RunLoop(ScreenModeNode* node)
{
    while (!node->finished) {
        while (PendingTicks.load() <= 0) LoopSleepFor(kIdleSleepMilliseconds);
        ResultCode result = ConsumePendingTicks(node);
        if (result < 0) return result;
        if (node->finished) return RESULT_OK;
        MeasureFrameRate();
        if (gFrames.framePending) {
            result = DrawFrame(node);
            if (result < 0) return result;
        }
    }
    return RESULT_OK;
}

void ResetFrameState()
{
    gFrames.framePending = true;
    gFrames.framesThisTenth = 0;
    gFrames.measuredFps = 0;
    if (settings::enablefpsmeasurement) {
        for (int& slot : gFrames.history) slot = 0;
        gFrames.historyIndex = 0;
    }
}

bool FramePending() { return gFrames.framePending; }
void RequestFrame() { gFrames.framePending = true; }
int MeasuredFps() { return gFrames.measuredFps; }

void SetLoopSleep(LoopSleep sleep) { gSleep = std::move(sleep); }

void LoopSleepFor(int milliseconds)
{
    if (gSleep)
        gSleep(milliseconds);
    else
        rest(milliseconds);
}

void SetPageChangedHandler(PageChangedHandler handler) { gPageChanged = handler; }
void SetSwitchInSoundHandler(SwitchInSoundHandler handler) { gSwitchInSound = handler; }
