/*
 * Tests the per-node redraw bookkeeping and stack helpers of screen modes. MarkDirty records a
 * request, ComputeRedraw is called once per frame, and RedrawNow and RedrawFresh then read that
 * frame's decision, which depends on the page count of the installed presenter: a request is
 * served on as many frames as there are pages, fresh only on the first. The other tests cover
 * marking along hand-built below/above links, TickBelow forwarding ticks to the mode underneath,
 * and IsOverlayMode reading the mode table's flags.
 */
#include <gtest/gtest.h>

#include "platform/loop/exit_transition.h"
#include "platform/display/frame_presenter.h"
#include "platform/loop/screen_mode.h"

namespace {

struct RedrawFrame {
    bool now;
    bool fresh;
};

// Marks a fresh node dirty once, then returns what RedrawNow and RedrawFresh report on each of the
// next frames. The presenter is local, so it is uninstalled before the helper returns.
std::vector<RedrawFrame> FramesAfterMarking(int pages, int frames)
{
    MemoryPresenter presenter(pages);
    SetFramePresenter(&presenter);
    ScreenModeNode node;
    MarkDirty(&node);
    std::vector<RedrawFrame> seen;
    for (int i = 0; i < frames; ++i) {
        ComputeRedraw(&node);
        seen.push_back({RedrawNow(&node), RedrawFresh(&node)});
    }
    SetFramePresenter(nullptr);
    return seen;
}

TEST(ComputeRedraw, WithOnePageARequestIsServedOnce)
{
    const auto seen = FramesAfterMarking(1, 3);
    EXPECT_TRUE(seen[0].now && seen[0].fresh);
    EXPECT_FALSE(seen[1].now || seen[1].fresh);
    EXPECT_FALSE(seen[2].now || seen[2].fresh);
}

TEST(ComputeRedraw, WithTwoPagesARequestIsServedOnTwoFramesFreshOnlyFirst)
{
    const auto seen = FramesAfterMarking(2, 3);
    EXPECT_TRUE(seen[0].now && seen[0].fresh);
    EXPECT_TRUE(seen[1].now);
    EXPECT_FALSE(seen[1].fresh);
    EXPECT_FALSE(seen[2].now || seen[2].fresh);
}

// A request renewed after the first of two frames counts as fresh again. It is then served for one
// more, non-fresh frame.
TEST(ComputeRedraw, ARequestRenewedOnTheSecondPageIsFreshAgain)
{
    MemoryPresenter presenter(2);
    SetFramePresenter(&presenter);
    ScreenModeNode node;
    MarkDirty(&node);
    ComputeRedraw(&node);
    MarkDirty(&node);
    ComputeRedraw(&node);
    EXPECT_TRUE(RedrawNow(&node) && RedrawFresh(&node));
    ComputeRedraw(&node);
    EXPECT_TRUE(RedrawNow(&node));
    EXPECT_FALSE(RedrawFresh(&node));
    SetFramePresenter(nullptr);
}

TEST(ScreenModeStack, MarkingBelowAndAboveReachesEveryNodeOnThatSide)
{
    // The links are set by hand in both directions, the same way the stack joins nodes.
    ScreenModeNode bottom, middle, top;
    bottom.above = &middle;
    middle.below = &bottom;
    middle.above = &top;
    top.below = &middle;
    // Marking from the top reaches every node below but not the starting node; marking from the
    // bottom does the same upward.
    MarkBelowDirty(&top);
    EXPECT_TRUE(bottom.dirty && middle.dirty);
    EXPECT_FALSE(top.dirty);
    bottom.dirty = middle.dirty = 0;
    MarkAboveDirty(&bottom);
    EXPECT_TRUE(middle.dirty && top.dirty);
    EXPECT_FALSE(bottom.dirty);
}

int gBelowTicks = 0;
ResultCode CountTick(ScreenModeNode*)
{
    ++gBelowTicks;
    return RESULT_OK;
}
ResultCode FailTick(ScreenModeNode*) { return ERR_GENERAL; }

// TickBelow runs the Tick of the mode under an unfinished node, does nothing once that node is
// finished, passes on the error of a failing Tick, and returns RESULT_OK when nothing is below.
TEST(ScreenModeStack, TickBelowLetsTheModeUnderneathRunOnUntilFinished)
{
    const ScreenMode below = {nullptr, nullptr, CountTick, nullptr, nullptr, nullptr, 0};
    const ScreenMode failing = {nullptr, nullptr, FailTick, nullptr, nullptr, nullptr, 0};
    // The dialog uses TickBelow as its own Tick and carries kOverlayMode, the way an overlay lets
    // the mode beneath keep running.
    const ScreenMode dialog = {nullptr, nullptr, TickBelow, nullptr, nullptr, nullptr, kOverlayMode};
    ScreenModeNode under{&below}, over{&dialog};
    over.below = &under;
    gBelowTicks = 0;
    EXPECT_EQ(TickBelow(&over), RESULT_OK);
    EXPECT_EQ(gBelowTicks, 1);
    over.finished = -1;
    EXPECT_EQ(TickBelow(&over), RESULT_OK);
    EXPECT_EQ(gBelowTicks, 1);
    over.finished = 0;
    under.mode = &failing;
    EXPECT_EQ(TickBelow(&over), ERR_GENERAL);
    over.below = nullptr;
    EXPECT_EQ(TickBelow(&over), RESULT_OK);
}

TEST(ScreenModeStack, OverlaysAreKnownByTheirTable)
{
    // An all-zero table has no overlay flag, while ExitTransitionMode is counted as an overlay.
    const ScreenMode plain = {};
    ScreenModeNode node{&plain};
    EXPECT_FALSE(IsOverlayMode(&node));
    node.mode = &ExitTransitionMode;
    EXPECT_TRUE(IsOverlayMode(&node));
}

} // namespace
