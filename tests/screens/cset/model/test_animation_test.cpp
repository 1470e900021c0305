/*
 * Tests the animation shown on the test button. ResetTestAnimation starts it on the loop for a
 * given completeness, NoteCompleteness starts the matching change strip when completeness changes,
 * and AdvanceTestAnimation moves it on by ticks using the frames and ticks per frame of each
 * strip. TimingOf turns settings values into those timings.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ground/settings/settings.h"
#include "screens/cset/model/test_animation.h"

namespace {

TestStripTimings Timings()
{
    TestStripTimings t;
    // Each strip gets {frames, ticksPerFrame}: the ready loop has 4 frames of 2 ticks each.
    t.strips[kReadyStrip] = {4, 2};
    t.strips[kUnreadyStrip] = {3, 2};
    t.strips[kChangeToReadyStrip] = {2, 1};
    t.strips[kChangeToUnreadyStrip] = {2, 1};
    return t;
}

TEST(TestAnimation, AChangeOfCompletenessPlaysTheChangeStripOnceThenLoops)
{
    const TestStripTimings t = Timings();
    TestAnimation a;
    ResetTestAnimation(a, false, t);
    NoteCompleteness(a, true, t);
    EXPECT_TRUE(a.changing);
    EXPECT_EQ(CurrentStrip(a), kChangeToReadyStrip);
    // Change strip: 2 frames of 1 tick.
    std::vector<std::pair<TestStrip, int>> seen;
    // After the change strip's 2 ticks, 11 ticks remain on the ready strip, and its loop lasts 8,
    // so exactly one step from frame 3 back to 0 appears.
    for (int tick = 0; tick < 13; ++tick) {
        AdvanceTestAnimation(a, 1, t);
        seen.emplace_back(CurrentStrip(a), a.frame);
    }
    EXPECT_EQ(seen[0], (std::pair{kChangeToReadyStrip, 0}));
    EXPECT_EQ(seen[1], (std::pair{kChangeToReadyStrip, 1}));
    EXPECT_EQ(seen[2], (std::pair{kReadyStrip, 0}));
    EXPECT_FALSE(a.changing);
    // Then the ready strip loops through its four frames, two ticks each.
    int wraps = 0;
    for (std::size_t i = 3; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].first, kReadyStrip);
        if (seen[i].second == 0 && seen[i - 1].second == 3) ++wraps;
    }
    EXPECT_EQ(wraps, 1);
}

TEST(TestAnimation, TheSameCompletenessChangesNothing)
{
    const TestStripTimings t = Timings();
    TestAnimation a;
    ResetTestAnimation(a, true, t);
    // redraw is cleared here so that the check below shows whether NoteCompleteness asked for a
    // redraw.
    a.redraw = false;
    NoteCompleteness(a, true, t);
    EXPECT_FALSE(a.changing);
    EXPECT_FALSE(a.redraw);
}

TEST(TestAnimation, AZeroFrameCountOrTickCountFromTheSettingsCountsAsOne)
{
    EXPECT_EQ(TimingOf(AnimParams{0, 0}).frames, 1);
    EXPECT_EQ(TimingOf(AnimParams{0, 0}).ticksPerFrame, 1);
    EXPECT_EQ(TimingOf(AnimParams{4, 8}).frames, 4) << "frames first, as the settings reader reads them";
    EXPECT_EQ(TimingOf(AnimParams{4, 8}).ticksPerFrame, 8);
    TestStripTimings t;
    // Every strip gets one frame of one tick, so each tick ends a frame and the countdown is
    // checked at that boundary.
    for (StripTiming& s : t.strips) s = TimingOf(AnimParams{0, 0});
    TestAnimation a;
    ResetTestAnimation(a, true, t);
    for (int tick = 0; tick < 5; ++tick) {
        AdvanceTestAnimation(a, 1, t);
        EXPECT_GE(a.countdown, 0) << "the countdown never runs below zero";
        EXPECT_EQ(a.frame, 0);
    }
}

} // namespace
