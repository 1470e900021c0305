// The status panel: the clock's text, colours and blinking, the speed bar,
// and the counters that flash inverted while their highlight runs.

#include <allegro.h>
#include <gtest/gtest.h>

#include "ground/settings/settings.h"
#include "platform/display/display_state.h"
#include "platform/display/frame_presenter.h"
#include "screens/game/panel_drawing.h"
#include "simulation/objects/status_counters.h"
#include "simulation/run/level_clock.h"

namespace {

// At speed 60 remaining time is in ticks, so ClockAt(60 * 75), 4500 ticks, reads 1:15.
LevelClock ClockAt(std::uint32_t remaining, std::uint32_t extra = 0, std::uint32_t takeAway = 0)
{
    LevelClock clock;
    clock.levelSpeed = 60;
    clock.remainingTime = remaining;
    clock.extraTimePool = extra;
    clock.takeAwayPool = takeAway;
    return clock;
}

class PanelTest : public testing::Test {
protected:
    // Settings are reset before and after each test because CounterNumbersAreCapped changes
    // showdigitsashex and the colours are read from settings.
    void SetUp() override { ResetSettingsToDefaults(); }
    void TearDown() override { ResetSettingsToDefaults(); }
};

TEST_F(PanelTest, ClockTextIsMinutesAndSeconds)
{
    EXPECT_EQ(ClockText(ClockAt(0)), "   0:00");
    // Seconds are rounded down: 59 ticks at speed 60 is under one second and reads 0:00. At speed
    // 180, 180 * 62 ticks is 62 seconds, 1:02, so the division uses the clock's level speed.
    EXPECT_EQ(ClockText(ClockAt(59)), "   0:00");
    EXPECT_EQ(ClockText(ClockAt(60 * 75)), "   1:15");
    LevelClock fast = ClockAt(180 * 62);
    fast.levelSpeed = 180;
    EXPECT_EQ(ClockText(fast), "   1:02");
}

struct ClockCase {
    const char* name;
    std::uint32_t remaining, extra, takeAway;
    // A pointer to the settings colour and not its value: the cases are built before any test runs
    // and are read only inside the test, after SetUp has reset the settings.
    std::int32_t* expected;
};

class ClockColours : public PanelTest, public testing::WithParamInterface<ClockCase> {};

TEST_P(ClockColours, FollowThePoolsAndBlinkAtTheEnd)
{
    const ClockCase& c = GetParam();
    // Each case is named by its name field so a failing colour rule shows in the test's name.
    EXPECT_EQ(ClockColour(ClockAt(c.remaining, c.extra, c.takeAway)), *c.expected);
}

// At speed 60 a half-second is 30 ticks, a quarter 15. "Half-seconds left" is
// remaining * 2 / 60.
INSTANTIATE_TEST_SUITE_P(
    Game, ClockColours,
    testing::Values(
        ClockCase{"WhiteNormally", 6000, 0, 0, &settings::white},
        ClockCase{"GreenWhileExtraTimeDrains", 6000, 40, 0, &settings::green},
        ClockCase{"RedWhileTimeIsTakenAway", 6000, 0, 40, &settings::red},
        ClockCase{"YellowWhileBothDrain", 6000, 40, 40, &settings::yellow},
        ClockCase{"TenSecondsLeftNoBlinkYet", 600, 0, 0, &settings::white},
        ClockCase{"OddHalfSecondBlinks", 599, 0, 0, &settings::redbright},       // 19 half-seconds
        ClockCase{"EvenHalfSecond", 540, 0, 0, &settings::white},                // 18
        ClockCase{"OnePoolBitTwoSet", 150, 30, 0, &settings::redbright},         // 5 = 0b101
        ClockCase{"OnePoolBitTwoClear", 119, 0, 30, &settings::red},             // 3 = 0b011
        ClockCase{"BothPoolsOddQuarter", 15, 30, 30, &settings::redbright},      // 1 quarter
        ClockCase{"BothPoolsEvenQuarter", 30, 30, 30, &settings::yellow},        // 2 quarters
        ClockCase{"LastTwoTicksAlwaysBlink", 1, 30, 0, &settings::redbright},
        ClockCase{"ZeroTicksLeft", 0, 0, 0, &settings::redbright}),
    [](const testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });

// Each bar pixel stands for 3 speed units: pixel 19 is 57, below the level speed of 60, and is
// dark green; pixels 20 to 39 (60 to 117) are green up to the current speed of 120; pixel 40 and
// beyond are white.
TEST_F(PanelTest, SpeedBarShowsLevelSpeedCurrentSpeedAndTheRest)
{
    LevelClock clock = ClockAt(6000);
    clock.levelSpeed = 60;
    clock.currentSpeed = 120;
    EXPECT_EQ(SpeedBarColour(clock, 0), settings::greendark);
    EXPECT_EQ(SpeedBarColour(clock, 19), settings::greendark); // 57
    EXPECT_EQ(SpeedBarColour(clock, 20), settings::green);     // 60
    EXPECT_EQ(SpeedBarColour(clock, 39), settings::green);     // 117
    EXPECT_EQ(SpeedBarColour(clock, 40), settings::white);     // 120
    EXPECT_EQ(SpeedBarColour(clock, 59), settings::white);
}

TEST_F(PanelTest, ACounterThatChangesFlashesInvertedForTenDisplayTicks)
{
    StatusCounters counters;
    ResetCounters(counters);
    // The asserts pin the table's order, so the test fails plainly if display 2 stops being the
    // chickens in circulation.
    const CounterDisplay& chickens = CounterDisplays()[2]; // chickens in circulation
    ASSERT_EQ(chickens.index, kFowlInCirculation);
    ASSERT_EQ(chickens.side, ChickenSide);
    const int colour = *chickens.colour;

    EXPECT_EQ(CounterLookOf(counters, chickens).colour, colour);
    counterIncrement(counters, ChickenSide, kFowlInCirculation);
    CounterLook look = CounterLookOf(counters, chickens);
    EXPECT_EQ(look.text, "   1");
    // Right after the change the counter is inverted: black digits on its own colour.
    EXPECT_EQ(look.colour, settings::black);
    EXPECT_EQ(look.background, colour);
    // After 9 display ticks it is still inverted; the tenth tick turns it back to its colour on
    // black.
    advanceCounterHighlights(counters, 9);
    EXPECT_EQ(CounterLookOf(counters, chickens).background, colour) << "still flashing after 9 ticks";
    advanceCounterHighlights(counters, 1);
    look = CounterLookOf(counters, chickens);
    EXPECT_EQ(look.colour, colour);
    EXPECT_EQ(look.background, settings::black);
}

TEST_F(PanelTest, CounterNumbersAreCapped)
{
    StatusCounters counters;
    ResetCounters(counters);
    const CounterDisplay& eggs = CounterDisplays()[4];
    counterSet(counters, eggs.side, eggs.index, 123456);
    // 123456 does not fit in four digits and shows the largest four-digit value; in hex the cap is
    // FFFF, and 255 is padded on the left to four characters.
    EXPECT_EQ(CounterLookOf(counters, eggs).text, "9999");
    settings::showdigitsashex = 1;
    EXPECT_EQ(CounterLookOf(counters, eggs).text, "FFFF");
    counterSet(counters, eggs.side, eggs.index, 255);
    EXPECT_EQ(CounterLookOf(counters, eggs).text, "  FF");
}

TEST_F(PanelTest, EveryCounterOfThePanelHasItsDisplay)
{
    // The thirteen chicken counters and the duck counters 2, 3 and 8-12.
    int chicken = 0, duck = 0;
    // Counts displays by side: 13 for chickens and 7 for ducks, 20 in all.
    for (const CounterDisplay& d : CounterDisplays()) (d.side == ChickenSide ? chicken : duck)++;
    EXPECT_EQ(chicken, 13);
    EXPECT_EQ(duck, 7);
}

TEST_F(PanelTest, ACounterIsDrawnWhenItChangesAndOnceMore)
{
    MemoryPresenter presenter(1);
    SetFramePresenter(&presenter);
    BITMAP* target = create_bitmap_ex(8, 640, 480);
    clear_to_color(target, 0);
    StatusCounters counters;
    ResetCounters(counters);
    PanelDrawing panel;
    panel.DrawBackground(target, nullptr, "Name");
    const CounterDisplay& tap = CounterDisplays()[0];
    // The digits start 2 pixels across and 17 down inside the 20 by 24 counter cell; inked
    // searches a box the height of the font and the width of "8888", four digits.
    const int numberX = tap.x + 2, numberY = tap.y + 17;

    counterSet(counters, ChickenSide, kChickensToRelease, 8);
    panel.DrawCounters(target, nullptr, counters);
    // Ink in the number's area (the font in tests is the library's own).
    auto inked = [&](int colour) {
        int n = 0;
        for (int y = numberY; y < numberY + text_height(NumberFont()); ++y)
            for (int x = numberX; x < numberX + text_length(NumberFont(), "8888"); ++x)
                n += getpixel(target, x, y) == colour;
        return n;
    };
    EXPECT_GT(inked(*tap.colour), 0);
    // Drawn over with something else, it stays as it is until the counter changes.
    rectfill(target, tap.x, tap.y, tap.x + 19, tap.y + 23, 77);
    panel.DrawCounters(target, nullptr, counters);
    // The counter has not changed, so this draw leaves the cell as it was.
    EXPECT_EQ(getpixel(target, numberX, numberY), 77);
    counterIncrement(counters, ChickenSide, kChickensToRelease);
    panel.DrawCounters(target, nullptr, counters);
    // The increment starts the counter's highlight, so it is drawn again with dark digits.
    EXPECT_GT(inked(settings::black), 0) << "flashing: dark digits on the counter's colour";
    // The fixture does not own these, so the bitmap and the presenter are released here.
    destroy_bitmap(target);
    SetFramePresenter(nullptr);
}

} // namespace
