/*
 * Tests two things: FillOutsideCircle, which paints every pixel farther than a radius from a
 * centre on an 8-bit bitmap, and the exit transition screen mode run through RunScreenMode against
 * a fake clock, fake input and an in-memory presenter. Settings, palettes, PendingTicks and
 * CloseRequested are shared state, so the fixture resets them both before and after each test. The
 * two exit circle colours are set to distinct values, so one corner pixel shows which setting the
 * transition drew with for the palette scheduled below it.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include "platform/display/display_state.h"
#include "platform/loop/exit_transition.h"
#include "platform/display/frame_presenter.h"
#include "platform/loop/main_loop.h"
#include "platform/display/palettes.h"
#include "ground/settings/settings.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_raw_input.h"

namespace {

// Distinct indices, so a pixel's value tells the game-exit colour from the front-exit colour.
constexpr int kFill = 45;
constexpr int kFrontFill = 46;

class CircleFill : public testing::Test {
protected:
    void SetUp() override { clear_to_color(target_, 0); }
    void TearDown() override { destroy_bitmap(target_); }
    // Created in the member initializer, before SetUp clears it; TearDown destroys it, so each
    // test gets its own blank 640x480 picture.
    BITMAP* target_ = create_bitmap_ex(8, 640, 480);
};

TEST_F(CircleFill, CoversEverythingOutsideTheCircleAndNothingInside)
{
    // Radius 100 at (320, 240): points 99 pixels away, such as (320, 141) and (419, 240), must
    // stay 0, and points 101 away, such as (320, 139) and (421, 240), must be filled.
    FillOutsideCircle(target_, 320, 240, 100, kFill);
    EXPECT_EQ(getpixel(target_, 320, 240), 0);
    EXPECT_EQ(getpixel(target_, 320, 141), 0);
    EXPECT_EQ(getpixel(target_, 320, 139), kFill);
    EXPECT_EQ(getpixel(target_, 419, 240), 0);
    EXPECT_EQ(getpixel(target_, 421, 240), kFill);
    EXPECT_EQ(getpixel(target_, 260, 180), 0);     // diagonal, 85 pixels from the centre
    EXPECT_EQ(getpixel(target_, 245, 165), kFill); // diagonal, 106 pixels from the centre
    EXPECT_EQ(getpixel(target_, 0, 0), kFill);
    EXPECT_EQ(getpixel(target_, 639, 479), kFill);
}

// The half-diagonal of 640x480 is 400 (sqrt(320*320 + 240*240)). So with radius 390 the edge
// midpoints, 320 and 240 away, stay inside, and only the corners at 400 are outside.
TEST_F(CircleFill, ACircleLargerThanThePictureFillsOnlyTheCorners)
{
    FillOutsideCircle(target_, 320, 240, 390, kFill);
    EXPECT_EQ(getpixel(target_, 0, 240), 0);
    EXPECT_EQ(getpixel(target_, 320, 0), 0);
    EXPECT_EQ(getpixel(target_, 0, 0), kFill);
}

TEST_F(CircleFill, NoRadiusFillsEverything)
{
    // With radius zero even the centre pixel counts as outside.
    FillOutsideCircle(target_, 320, 240, 0, kFill);
    EXPECT_EQ(getpixel(target_, 320, 240), kFill);
}

class ExitTransitionTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetSettingsToDefaults();
        settings::colourexitstategameexitcircle = kFill;
        settings::colourexitstatefrontexitcircle = kFrontFill;
        ResetPalettes();
        PendingTicks.store(0);
        CloseRequested.store(0);
        // Installed before any mode runs, so every presented frame goes to the memory presenter
        // and can be counted.
        SetFramePresenter(&presenter);
        // DrawTarget starts black, so any nonzero pixel afterwards was drawn by the transition.
        clear_to_color(DrawTarget, 0);
    }
    void TearDown() override
    {
        // Cleared first, because the presenter member is destroyed with the fixture and must not
        // stay installed for later tests.
        SetFramePresenter(nullptr);
        ResetPalettes();
        CloseRequested.store(0);
        PendingTicks.store(0);
        ResetSettingsToDefaults();
    }
    MemoryPresenter presenter;
    FakeRawInput input;
    FakeClock clock;
};

TEST_F(ExitTransitionTest, ClosesInASecondAndAsksEveryModeToClose)
{
    ASSERT_EQ(RunScreenMode(&ExitTransitionMode, nullptr), RESULT_OK);
    EXPECT_EQ(CloseRequested.load(), -1);
    // With integer division the bounds are 983 ms and 1033 ms, about 59 to 62 frames at 60 per
    // second.
    EXPECT_GE(clock.Now(), 59 * 1000 / 60);
    EXPECT_LE(clock.Now(), 62 * 1000 / 60);
    EXPECT_EQ(getpixel(DrawTarget, 0, 0), kFill);
    // (320, 10) is 230 pixels above the centre, so being filled means the circle's last radius is
    // under 230.
    EXPECT_EQ(getpixel(DrawTarget, 320, 10), kFill); // the circle is nearly closed
}

// The palette scheduled before the run, and the colour expected at the corner (0, 0) afterwards.
struct ColourCase {
    int scheduledPalette;
    int colour;
};

class ExitTransitionColour : public ExitTransitionTest, public testing::WithParamInterface<ColourCase> {};

TEST_P(ExitTransitionColour, FollowsThePaletteOfThePictureBelow)
{
    // PaletteNone means nothing is scheduled, leaving the palette as ResetPalettes set it.
    if (GetParam().scheduledPalette != PaletteNone) SchedulePalette(GetParam().scheduledPalette);
    ASSERT_EQ(RunScreenMode(&ExitTransitionMode, nullptr), RESULT_OK);
    EXPECT_EQ(getpixel(DrawTarget, 0, 0), GetParam().colour);
}

// No palette and the standard one both give the game-exit colour, the first front palette gives
// the front-exit colour, and the second front palette gives 194, a fixed index taken from neither
// setting.
INSTANTIATE_TEST_SUITE_P(Table, ExitTransitionColour,
                         testing::Values(ColourCase{PaletteNone, kFill}, ColourCase{PaletteStandard, kFill},
                                         ColourCase{PaletteFrontFirst, kFrontFill},
                                         ColourCase{PaletteFrontSecond, 194}));

TEST_F(ExitTransitionTest, EscapeCutsItShort)
{
    // Held down from the start, so the transition ends within the first frames, well under 100 ms.
    input.keys[KEY_ESC] = true;
    ASSERT_EQ(RunScreenMode(&ExitTransitionMode, nullptr), RESULT_OK);
    EXPECT_EQ(CloseRequested.load(), -1);
    EXPECT_LT(clock.Now(), 100);
}

TEST_F(ExitTransitionTest, FastExitShowsNothing)
{
    // With fastexit set, no frame is presented and the fake clock never advances.
    settings::fastexit = 1;
    ASSERT_EQ(RunScreenMode(&ExitTransitionMode, nullptr), RESULT_OK);
    EXPECT_EQ(presenter.FramesShown(), 0);
    EXPECT_EQ(clock.Now(), 0);
}

// The mode that leaves the program runs the transition from its Update.
ResultCode LeaveTwice(ScreenModeNode* node, int)
{
    RunExitTransition();
    // Cleared between the calls, so the second call's effect on the caller can be seen on its own.
    node->finished = 0;
    RunExitTransition(); // already shown: only finishes the caller
    return RESULT_OK;
}
// Only the Update slot is filled and the flags are 0, so this mode is not an overlay.
const ScreenMode kLeavingMode = {nullptr, nullptr, nullptr, LeaveTwice, nullptr, nullptr, 0};

TEST_F(ExitTransitionTest, RunsOncePerProcessAndFinishesTheCallerEachTime)
{
    // fastexit keeps both calls from showing frames, and the one pending tick gives the loop a
    // pass that reaches Update.
    settings::fastexit = 1;
    PendingTicks.store(1);
    // If the second RunExitTransition did not set finished again, RunScreenMode would never return
    // and the test would hang.
    EXPECT_EQ(RunScreenMode(&kLeavingMode, nullptr), RESULT_OK); // ends only because the caller is finished
}

} // namespace
