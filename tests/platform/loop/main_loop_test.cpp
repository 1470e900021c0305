/*
 * Tests the order and accounting of RunScreenMode's passes using a scripted mode whose callbacks
 * record into gScript: Enter and Leave calls, the pending tick count seen by each Update, Tick and
 * draw counts, and snapshots of PendingTicks and the dirty flag. The fixture resets settings, the
 * script, PendingTicks, CloseRequested, DisplaySwitchedIn and frame state, then installs a memory
 * presenter; TearDown clears the presenter so no later test keeps a pointer to a destroyed one.
 * Finishing in each callback, a failing Enter or draw, a slow machine, a returning display and the
 * frame rate measurement are each checked.
 */
#include <algorithm>
#include <allegro.h>
#include <gtest/gtest.h>
#include <numeric>

#include "platform/display/frame_presenter.h"
#include "platform/loop/main_loop.h"
#include "platform/loop/screen_mode.h"
#include "ground/settings/settings.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_raw_input.h"
#include "tests/support/scripted_mode.h"

namespace {

class MainLoopTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetSettingsToDefaults();
        gScript = ModeScript{};
        PendingTicks.store(0);
        CloseRequested.store(0);
        DisplaySwitchedIn.store(0);
        ResetFrameState();
        SetFramePresenter(&presenter);
    }
    void TearDown() override
    {
        SetFramePresenter(nullptr);
        PendingTicks.store(0);
        CloseRequested.store(0);
        DisplaySwitchedIn.store(0);
        ResetSettingsToDefaults();
    }
    MemoryPresenter presenter;
    FakeRawInput input;
    FakeClock clock;
};

TEST_F(MainLoopTest, AModeFinishedInEnterNeverReachesTheLoop)
{
    // Five pending ticks are ready, yet finishing in Enter must skip every Update, Tick and draw.
    // Leave still runs once, and the stack is empty afterwards.
    gScript.finishInEnter = true;
    PendingTicks.store(5);
    EXPECT_EQ(RunScreenMode(&kScriptedMode, nullptr), RESULT_OK);
    EXPECT_EQ(gScript.enters, 1);
    EXPECT_TRUE(gScript.updateCounts.empty());
    EXPECT_EQ(gScript.ticks, 0);
    EXPECT_EQ(gScript.preDraws, 0);
    EXPECT_EQ(gScript.draws, 0);
    EXPECT_EQ(gScript.leaves, 1);
    EXPECT_EQ(TopScreenMode(), nullptr);
}

TEST_F(MainLoopTest, AModeFinishedInUpdateGetsNoTickOfThatPass)
{
    gScript.finishInUpdate = true;
    PendingTicks.store(3);
    EXPECT_EQ(RunScreenMode(&kScriptedMode, nullptr), RESULT_OK);
    // {3} means exactly one Update ran and saw all three pending ticks. Because it finished the
    // mode, none of those ticks were run.
    EXPECT_EQ(gScript.updateCounts, std::vector<int>{3});
    EXPECT_EQ(gScript.ticks, 0);
    EXPECT_EQ(gScript.draws, 0);
    EXPECT_EQ(gScript.leaves, 1);
    EXPECT_TRUE(FramePending()); // the mode below draws next
}

// Runs the failing mode from inside a mode and checks the stack from there.
struct StackSeen {
    ResultCode innerResult = RESULT_OK;
    bool outerOnTop = false;
    bool nothingAbove = false;
};
StackSeen gSeen;

// Runs the scripted mode nested inside its own Enter, records what the stack looks like after the
// inner call returns, then sets finished so the outer mode ends without entering the loop.
ResultCode OuterEnter(ScreenModeNode* node)
{
    gSeen.innerResult = RunScreenMode(&kScriptedMode, nullptr);
    gSeen.outerOnTop = TopScreenMode() == node;
    gSeen.nothingAbove = node->above == nullptr;
    node->finished = -1;
    return RESULT_OK;
}
const ScreenMode kOuterMode = {OuterEnter, nullptr, nullptr, nullptr, nullptr, nullptr, 0};

TEST_F(MainLoopTest, AFailingEnterLeavesTheStackAsItWas)
{
    gSeen = StackSeen{};
    // The inner Enter fails: its error comes back from the inner RunScreenMode, its node is gone
    // (the outer node is on top with nothing above), and Leave is never called for it.
    gScript.enterResult = ERR_NO_MEMORY;
    EXPECT_EQ(RunScreenMode(&kOuterMode, nullptr), RESULT_OK);
    EXPECT_EQ(gSeen.innerResult, ERR_NO_MEMORY);
    EXPECT_TRUE(gSeen.outerOnTop);
    EXPECT_TRUE(gSeen.nothingAbove);
    EXPECT_EQ(gScript.leaves, 0);
    EXPECT_EQ(TopScreenMode(), nullptr);
}

// The draw hook takes no arguments, so it reaches the fixture's clock through this pointer, which
// each test sets before use.
FakeClock* gClock = nullptr;
void SlowFrame() { gClock->Advance(50); } // a machine that needs 50 ms per frame

// At 60 ticks per second a tick is about 16.7 ms, so each 50 ms frame leaves three ticks due.
// Sixty ticks then take about 20 frames.
TEST_F(MainLoopTest, ASlowMachineDropsFramesButRunsEveryTick)
{
    gClock = &clock;
    gScript.onDraw = SlowFrame;
    gScript.finishInTick = 60;
    EXPECT_EQ(RunScreenMode(&kScriptedMode, nullptr), RESULT_OK);
    EXPECT_EQ(gScript.ticks, 60);
    // All ticks due are consumed before each frame.
    for (int pending : gScript.pendingAtDraw) EXPECT_EQ(pending, 0);
    // One pass per frame, each catching up on the three ticks of a frame.
    EXPECT_LE(gScript.draws, 21);
    // There is one Update pass more than draws, because the pass that runs tick 60 finishes the
    // mode before drawing.
    EXPECT_EQ(gScript.updateCounts.size(), static_cast<std::size_t>(gScript.draws + 1));
    EXPECT_EQ(*std::max_element(gScript.updateCounts.begin(), gScript.updateCounts.end()), 3);
    EXPECT_GE(std::accumulate(gScript.updateCounts.begin(), gScript.updateCounts.end(), 0), 60);
}

TEST_F(MainLoopTest, ReturningDisplayDropsTheTicksPendingMeanwhile)
{
    gScript.finishInTick = 5;
    // 3600 ticks is a minute at 60 per second. With DisplaySwitchedIn set, the loop must drop that
    // backlog instead of running it.
    PendingTicks.store(3600); // a minute away
    DisplaySwitchedIn.store(-1);
    EXPECT_EQ(RunScreenMode(&kScriptedMode, nullptr), RESULT_OK);
    EXPECT_EQ(gScript.ticks, 5);
    // No Update may see 10 or more pending ticks, the flag must be cleared back to 0, the first
    // draw must be fully dirty, and one of the recorded sleeps must be 40 ms.
    EXPECT_LT(*std::max_element(gScript.updateCounts.begin(), gScript.updateCounts.end()), 10);
    EXPECT_EQ(DisplaySwitchedIn.load(), 0);
    ASSERT_FALSE(gScript.dirtyAtDraw.empty());
    EXPECT_TRUE(gScript.dirtyAtDraw.front()); // everything is redrawn
    EXPECT_NE(std::find(clock.sleeps.begin(), clock.sleeps.end(), 40), clock.sleeps.end());
}

TEST_F(MainLoopTest, AResetDuringTicksNeverLeavesANegativeCount)
{
    // The script zeroes PendingTicks during the first tick while the loop is still working through
    // the 4 it counted. The loop must not then decrement below zero.
    gScript.resetPendingInFirstTick = true;
    gScript.finishInTick = 8;
    PendingTicks.store(4);
    EXPECT_EQ(RunScreenMode(&kScriptedMode, nullptr), RESULT_OK);
    EXPECT_EQ(gScript.updateCounts.front(), 4);
    for (int pending : gScript.pendingInTicks) EXPECT_GE(pending, 0);
    for (int pending : gScript.pendingAtDraw) EXPECT_GE(pending, 0);
}

// The useglobalexitkey setting, whether KEY_EQUALS is down, and the CloseRequested value expected
// afterwards.
struct ExitKeyCase {
    bool globalExitKey;
    bool keyDown;
    int closeRequested;
};

class GlobalExitKey : public MainLoopTest, public testing::WithParamInterface<ExitKeyCase> {};

TEST_P(GlobalExitKey, RequestsClosingOnlyWhenSwitchedOn)
{
    settings::useglobalexitkey = GetParam().globalExitKey;
    input.keys[KEY_EQUALS] = GetParam().keyDown;
    // Finishing in Update with one pending tick gives exactly one pass. The result is ignored
    // because only CloseRequested is checked.
    gScript.finishInUpdate = true;
    PendingTicks.store(1);
    RunScreenMode(&kScriptedMode, nullptr);
    EXPECT_EQ(CloseRequested.load(), GetParam().closeRequested);
}

// Only the setting and the key together request closing; each alone leaves CloseRequested at 0.
INSTANTIATE_TEST_SUITE_P(Table, GlobalExitKey,
                         testing::Values(ExitKeyCase{true, true, -1}, ExitKeyCase{false, true, 0},
                                         ExitKeyCase{true, false, 0}));

TEST_F(MainLoopTest, AFailingDrawEndsTheModeWithItsErrorAfterEndingTheFrame)
{
    gScript.drawResult = ERR_GRAPHICS;
    PendingTicks.store(1);
    // The failing draw's error becomes the result of RunScreenMode. The frame is still presented
    // once, Leave is not called, and the node is off the stack.
    EXPECT_EQ(RunScreenMode(&kScriptedMode, nullptr), ERR_GRAPHICS);
    EXPECT_EQ(gScript.draws, 1);
    EXPECT_EQ(presenter.FramesShown(), 1);
    EXPECT_EQ(gScript.leaves, 0);
    EXPECT_EQ(TopScreenMode(), nullptr);
}

TEST_F(MainLoopTest, TheFrameRateCountsTheFramesOfTheLastSecond)
{
    settings::enablefpsmeasurement = 1;
    // Repeated after the setting is switched on, so the frame state starts over with measurement
    // enabled.
    ResetFrameState();
    gScript.finishInTick = 100;
    gClock = &clock;
    // Every frame a tenth of a second passes: one frame per tenth.
    gScript.onDraw = [] {
        gClock->Advance(100);
        TenthTicks.fetch_add(1);
    };
    EXPECT_EQ(RunScreenMode(&kScriptedMode, nullptr), RESULT_OK);
    EXPECT_EQ(MeasuredFps(), 10);
    // The fixture does not reset TenthTicks, so the test zeroes it itself.
    TenthTicks.store(0);
}

} // namespace
