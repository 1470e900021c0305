// Values a level file may hold that the drawing divides by: a maximum of 0
// eggs in an incubator, a time to hatch of 0, a level speed that the file
// gives as 0 or 1. None of them may crash or draw out of bounds.

#include <allegro.h>
#include <gtest/gtest.h>

#include "level/drawing/level_picture.h"
#include "platform/display/frame_presenter.h"
#include "screens/game/close_down.h"
#include "screens/game/square_drawing.h"
#include "screens/game/square_overlays.h"
#include "simulation/eggs/square_incubator.h"
#include "simulation/run/level_clock.h"
#include "tests/level/drawing/drawing_fixture.h"
#include "tests/simulation/level_session_util.h"

namespace {

TEST(IncubatorBar, NoBarForAMaximumOfNoEggs)
{
    EXPECT_EQ(FullnessBarLength(0, 0), 0);
    EXPECT_EQ(FullnessBarLength(5, 0), 0);
}

TEST(IncubatorBar, NeverLongerThanSixteenPixels)
{
    EXPECT_EQ(FullnessBarLength(0, 10), 0);
    EXPECT_EQ(FullnessBarLength(5, 10), 8);
    EXPECT_EQ(FullnessBarLength(10, 10), 16);
    EXPECT_EQ(FullnessBarLength(11, 10), 16);
    EXPECT_EQ(FullnessBarLength(0xFFFFFFFFu, 1), 16);
}

TEST(IncubatorFaces, NoHatchingFaceWithoutATimeToHatch)
{
    EXPECT_FALSE(HatchingFaceFrame(0, 0).has_value());
    EXPECT_FALSE(HatchingFaceFrame(7, 0).has_value());
}

TEST(IncubatorFaces, HatchingFaceStaysWithinItsTwelveFrames)
{
    EXPECT_EQ(HatchingFaceFrame(120, 120), 0);  // just started
    EXPECT_EQ(HatchingFaceFrame(60, 120), 6);
    EXPECT_EQ(HatchingFaceFrame(1, 120), 11);
    EXPECT_EQ(HatchingFaceFrame(0, 120), 11);   // (0 * 12 - 12) / 120 would be below 0
    EXPECT_EQ(HatchingFaceFrame(500, 120), 0);  // a countdown above the time to hatch
    EXPECT_EQ(HatchingFaceFrame(0, 1), 11);
    EXPECT_EQ(HatchingFaceFrame(0xFFFFFFFFu, 1), 0);
}

TEST(IncubatorFaces, DisappearingFaceStaysWithinItsFrames)
{
    EXPECT_EQ(DisappearingFaceFrame(kIncubatorFaceFrames), 0);
    EXPECT_EQ(DisappearingFaceFrame(6), 5);
    EXPECT_EQ(DisappearingFaceFrame(0), 11);
    EXPECT_EQ(DisappearingFaceFrame(1000), 0);
}

struct RadiusCase {
    std::uint32_t levelSpeed, endCountdown;
    std::int32_t accumulator;
    int expected;
};

TEST(CloseDown, RadiusUsesTheClockSpeedNeverTheRawParameter)
{
    const RadiusCase cases[] = {
        {60, 59, 0, 393},   // (59 * 400 - 400) / 59
        {60, 30, 0, 196},   // (12000 - 400) / 59
        {60, 1, 0, 0},
        {60, 1, 59, -1},    // all black
        {180, 179, 0, 397},
    };
    for (const RadiusCase& c : cases) {
        LevelClock clock;
        clock.levelSpeed = c.levelSpeed;
        clock.endCountdown = c.endCountdown;
        clock.tickAccumulator = c.accumulator;
        EXPECT_EQ(CloseDownRadius(clock), c.expected) << c.levelSpeed << " " << c.endCountdown;
    }
}

TEST(CloseDown, ALevelFileWithSpeedZeroOrOneStillClosesDown)
{
    for (std::uint16_t raw : {0, 1}) {
        Level level = LevelWithClock({.speed = raw, .timeLimit = 5});
        const LevelClock clock = StartingClock(level);
        LevelClock running = clock;
        running.endCountdown = 5;
        const int radius = CloseDownRadius(running);
        EXPECT_GE(radius, -1) << raw;
        EXPECT_LE(radius, 400) << raw;
    }
    // Even a clock that never went through the level start.
    LevelClock broken;
    broken.levelSpeed = 1;
    broken.endCountdown = 3;
    EXPECT_LE(CloseDownRadius(broken), 400);
    broken.levelSpeed = 0;
    EXPECT_LE(CloseDownRadius(broken), 400);
}

class IncubatorDrawing : public drawing_test::DrawingTest {};

// An incubator in a level whose maximum is 0 holds an egg: the count is drawn,
// no bar; with the bar's column painted first, it stays untouched.
TEST_F(IncubatorDrawing, AFullIncubatorOfALevelWithoutMaximumDrawsNoBar)
{
    Level level = NewTestLevel(3, 1);
    level.Square(1, 0).layers[0] = TileLayer{kFirstIncubator, 0, 0};
    level.parameters[MaxEggsInIncubator] = 0;
    level.parameters[TimeToHatchEgg] = 0;
    auto session = StartSession(level, FullRulesSetup(1));
    GameState& game = session->game();
    RunningSquare& incubator = *game.squareAt(1, 0);
    incubator.state.incubator.eggCount = 3;

    BITMAP* target = Target(0, 96, 32);
    const int barX = 32 + static_cast<int>(settings::incubatorsquarefullnessbarcoord1);
    const int barTop = static_cast<int>(settings::incubatorsquarefullnessbarcoord2start);
    ShakeRandom shakes;
    SquareDrawContext context;
    context.art = &art_;
    context.shakes = &shakes;
    DrawRunningSquare(target, context, game, incubator, 32, 0);
    const int barColour = IndicatorColour(8, false, settings::white);
    for (int y = barTop; y < barTop + 16; ++y) EXPECT_NE(getpixel(target, barX, y), barColour) << y;

    // With a maximum of 2 and 3 eggs, the bar is 16 pixels and no more.
    game.level.parameters[MaxEggsInIncubator] = 2;
    clear_to_color(target, 0);
    DrawRunningSquare(target, context, game, incubator, 32, 0);
    int length = 0;
    for (int y = 0; y < 32; ++y) length += getpixel(target, barX, y) == barColour;
    EXPECT_EQ(length, 16);
}

} // namespace
