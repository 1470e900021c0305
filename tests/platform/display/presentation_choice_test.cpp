/*
 * Exercises the choices made before the screen opens: the mode requested for a window setting and
 * multiplier, the colour depth, the error blamed when the mode fails, whether a request fits, and
 * whether drawing goes through a back buffer. Each test feeds a table row straight to these
 * functions, with no graphics driver.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include "platform/display/presentation_choice.h"

namespace {

struct RequestCase {
    // 0 asks for full screen and 1 for a window; the table maps the other values (2 and 7) to
    // plain autodetection.
    int isWindowed;
    int multiplierSetting;
    bool pageFlip;
    int card;
    int width, height, virtualHeight;
};

class ScreenRequests : public testing::TestWithParam<RequestCase> {};

TEST_P(ScreenRequests, FollowTheWindowSettings)
{
    const RequestCase c = GetParam();
    // The multiplier goes through EffectiveMultiplier first, which the table shows ignores it for
    // full screen (2 still gives 640 by 480) and turns 0 or an overflowing value into 1. Page
    // flipping doubles the virtual height; without it the virtual height is 0.
    const ScreenRequest r =
        ChooseScreenRequest(c.isWindowed, EffectiveMultiplier(c.isWindowed, c.multiplierSetting), 8, c.pageFlip);
    EXPECT_EQ(r.card, c.card);
    EXPECT_EQ(r.width, c.width);
    EXPECT_EQ(r.height, c.height);
    EXPECT_EQ(r.virtualHeight, c.virtualHeight);
}

INSTANTIATE_TEST_SUITE_P(Table, ScreenRequests,
                         testing::Values(RequestCase{0, 2, true, GFX_AUTODETECT_FULLSCREEN, 640, 480, 960},
                                         RequestCase{1, 2, false, GFX_AUTODETECT_WINDOWED, 1280, 960, 0},
                                         RequestCase{1, 1, true, GFX_AUTODETECT_WINDOWED, 640, 480, 960},
                                         RequestCase{1, 0, false, GFX_AUTODETECT_WINDOWED, 640, 480, 0},
                                         RequestCase{2, 3, false, GFX_AUTODETECT, 640, 480, 0},
                                         RequestCase{7, 1, false, GFX_AUTODETECT, 640, 480, 0},
                                         // Overflowing multipliers count as the built-in 1.
                                         RequestCase{1, 3000000, true, GFX_AUTODETECT_WINDOWED, 640, 480, 960},
                                         RequestCase{1, 0x7FFFFFFF, false, GFX_AUTODETECT_WINDOWED, 640, 480, 0},
                                         RequestCase{1, kMaxWindowMultiplier, true, GFX_AUTODETECT_WINDOWED,
                                                     640 * kMaxWindowMultiplier, 480 * kMaxWindowMultiplier,
                                                     960 * kMaxWindowMultiplier}));

struct FailureCase {
    int multiplier;
    unsigned depthSetting;
    bool useDesktopDepth;
    ResultCode expected;
};

class ScreenModeFailures : public testing::TestWithParam<FailureCase> {};

// The start-up failure names the setting that asked for what could not be had.
TEST_P(ScreenModeFailures, NameTheSettingToBlame)
{
    const FailureCase c = GetParam();
    const int depth = ChooseColourDepth(c.useDesktopDepth, 24, c.depthSetting);
    // A depth is blamed on the setting only if the setting chose it, so a desktop depth, or the 8
    // given for a setting of 0, is not.
    const bool fromSetting = !c.useDesktopDepth && c.depthSetting != 0;
    EXPECT_EQ(ScreenModeFailure(c.multiplier, depth, fromSetting), c.expected);
}

// Reading down the table: an unusable depth from the setting is blamed first, even with multiplier
// 100. Otherwise a multiplier above 1 is blamed, then a depth from the setting, and otherwise the
// error is plain ERR_GRAPHICS.
INSTANTIATE_TEST_SUITE_P(Table, ScreenModeFailures,
                         testing::Values(FailureCase{1, 0, false, ERR_GRAPHICS},
                                         FailureCase{1, 7, false, ERR_GRAPHICS_DEPTH},
                                         FailureCase{1, 256, false, ERR_GRAPHICS_DEPTH},
                                         FailureCase{1, 0xFFFFFFF8u, false, ERR_GRAPHICS_DEPTH},
                                         FailureCase{100, 256, false, ERR_GRAPHICS_DEPTH},
                                         FailureCase{100, 0, false, ERR_GRAPHICS_MULTIPLIER},
                                         FailureCase{100, 16, false, ERR_GRAPHICS_MULTIPLIER},
                                         FailureCase{1, 16, false, ERR_GRAPHICS_DEPTH},
                                         FailureCase{1, 7, true, ERR_GRAPHICS}));

struct FitCase {
    int multiplier;
    int depth;
    bool pageFlip;
    bool fits;
};

class ScreenRequestsThatFit : public testing::TestWithParam<FitCase> {};

// Windows the library could not even allocate are never asked for.
TEST_P(ScreenRequestsThatFit, KeepTheLibrarysArithmeticInRange)
{
    const FitCase c = GetParam();
    EXPECT_EQ(ScreenRequestFits(ChooseScreenRequest(1, c.multiplier, c.depth, c.pageFlip)), c.fits);
}

// At 32 bits with page flipping, 29 gives 18560 by 27840 doubled at 4 bytes, about 2.07e9, while
// 30 gives about 2.21e9, either side of 2^31. At 8 bits without flipping, 51 gives a width of
// 32640 and 52 a width of 33280, either side of 32767. Even kMaxWindowMultiplier does not fit at 8
// bits with flipping.
INSTANTIATE_TEST_SUITE_P(Table, ScreenRequestsThatFit,
                         testing::Values(FitCase{1, 8, true, true}, FitCase{2, 32, true, true},
                                         FitCase{29, 32, true, true}, FitCase{30, 32, true, false},
                                         FitCase{41, 32, false, true}, FitCase{42, 32, false, false},
                                         FitCase{51, 8, false, true}, FitCase{52, 8, false, false},
                                         FitCase{100, 8, false, false}, FitCase{kMaxWindowMultiplier, 8, true, false}));

TEST(ColourDepth, OnlyTheLibrarysDepthsAreUsable)
{
    for (int depth : {8, 15, 16, 24, 32}) EXPECT_TRUE(UsableColourDepth(depth)) << depth;
    for (int depth : {-1, 0, 1, 7, 9, 12, 31, 64, 256}) EXPECT_FALSE(UsableColourDepth(depth)) << depth;
}

TEST(ColourDepth, ComesFromTheDesktopOrTheSettingWithEightForUnknown)
{
    EXPECT_EQ(ChooseColourDepth(true, 24, 16), 24);
    // A desktop depth of 0 and a setting of 0 both fall back to 8.
    EXPECT_EQ(ChooseColourDepth(true, 0, 16), 8);
    EXPECT_EQ(ChooseColourDepth(false, 24, 16), 16);
    EXPECT_EQ(ChooseColourDepth(false, 24, 0), 8);
}

struct PresentationCase {
    bool doubleBuffer, pageFlip, windowed;
    int multiplier, depth;
    PresentationChoice expected;
};

class Presentations : public testing::TestWithParam<PresentationCase> {};

TEST_P(Presentations, ForceABackBufferWhenStretchingOrConverting)
{
    const PresentationCase c = GetParam();
    const PresentationChoice r = ChoosePresentation(c.doubleBuffer, c.pageFlip, c.windowed, c.multiplier, c.depth);
    EXPECT_EQ(r.doubleBuffer, c.expected.doubleBuffer);
    EXPECT_EQ(r.pageFlip, c.expected.pageFlip);
    EXPECT_EQ(r.stretch, c.expected.stretch);
    EXPECT_EQ(r.windowScale, c.expected.windowScale);
}

// A back buffer is forced for a scaled window or a deeper screen, and page flipping is then
// dropped; a requested double buffer likewise turns page flipping off.
INSTANTIATE_TEST_SUITE_P(
    Table, Presentations,
    testing::Values(
        // a window twice the size: stretched through a back buffer
        PresentationCase{false, true, true, 2, 8, {true, false, true, 2}},
        // a deeper screen: converted through a back buffer, page flipping off
        PresentationCase{false, true, false, 1, 16, {true, false, false, 1}},
        PresentationCase{false, true, false, 1, 8, {false, true, false, 1}},
        PresentationCase{true, true, false, 1, 8, {true, false, false, 1}},
        PresentationCase{false, false, true, 1, 8, {false, false, false, 1}},
        // full screen never stretches
        PresentationCase{false, false, false, 2, 8, {false, false, false, 1}}));

} // namespace
