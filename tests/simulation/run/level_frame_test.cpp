/*
 * Tests how RunFrame turns display ticks into simulation ticks at the current speed, which is in
 * ticks per second with 60 display ticks to a second. Fractions of a tick carry over from frame to
 * frame. BeginFrameInput starts each frame's speed request from the current speed, and RunFrame
 * applies the request. A request is clamped between the level's minimum and 180, and frames run
 * nothing once the level has ended or the tick limit is reached.
 */
#include <gtest/gtest.h>

#include "simulation/run/level_speed.h"
#include "simulation/replay/player_input.h"
#include "tests/simulation/level_session_util.h"

namespace {

class LevelFrameTest : public GameTest {};

struct FrameCase {
    const char* name;
    std::uint16_t speed;
    // Display ticks that pass before each frame; ticksPerFrame holds the simulation ticks each
    // frame is expected to run.
    std::vector<std::uint32_t> displayTicks; // one entry per frame
    std::vector<int> ticksPerFrame;
};

class FrameConversion : public LevelFrameTest, public testing::WithParamInterface<FrameCase> {};

TEST_P(FrameConversion, RunsCurrentSpeedTicksPerSecond)
{
    const FrameCase& c = GetParam();
    auto session = StartSession(LevelWithClock({.speed = c.speed}));
    KeepAlive(*session);
    std::vector<int> ran;
    for (std::uint32_t n : c.displayTicks) {
        // Called every frame as the game loop would, because it resets the speed request for that
        // frame.
        BeginFrameInput(*session);
        ran.push_back(RunFrame(*session, n));
    }
    EXPECT_EQ(ran, c.ticksPerFrame);
}

// At speed 10 a tick is due every 6 display ticks, and the first one runs in the first frame. At
// 90 the 1.5 ticks per frame alternate 2, 1. A 12-display-tick frame at speed 10 runs 2 ticks, and
// a long frame at 60 catches up with 5.
INSTANTIATE_TEST_SUITE_P(Speeds, FrameConversion,
                         testing::Values(FrameCase{"speed60", 60, {1, 1, 1}, {1, 1, 1}},
                                         FrameCase{"speed10", 10, {1, 1, 1, 1, 1, 1, 1}, {1, 0, 0, 0, 0, 0, 1}},
                                         FrameCase{"speed180", 180, {1, 1}, {3, 3}},
                                         FrameCase{"speed90AcrossFrames", 90, {1, 1, 1, 1}, {2, 1, 2, 1}},
                                         FrameCase{"slowMachineFrame", 60, {5, 1}, {5, 1}},
                                         FrameCase{"speed10LongFrame", 10, {12}, {2}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelFrameTest, ASecondOfFramesRunsTheCurrentSpeed)
{
    for (std::uint16_t speed : {10, 37, 60, 133, 180}) {
        auto session = StartSession(LevelWithClock({.speed = speed}));
        KeepAlive(*session);
        int total = 0;
        // Sixty one-tick frames are one second. Speeds such as 37 and 133 that do not divide
        // evenly into 60 still total exactly their speed, so no fraction is lost.
        for (int frame = 0; frame < 60; ++frame) total += RunFrame(*session, 1);
        EXPECT_EQ(total, speed) << "speed " << speed;
    }
}

TEST_F(LevelFrameTest, DoubleSpeedHalvesTheRealTime)
{
    // 100 seconds at level speed 60, played at 120: over in 50 seconds.
    auto session = StartSession(LevelWithClock({.speed = 60, .timeLimit = 100}));
    // Keeps the level from ending before its time runs out, so only the timeout can end it.
    KeepAlive(*session);
    int frames = 0;
    while (!session->ended && frames < 10000) {
        BeginFrameInput(*session);
        // The request is repeated each frame because BeginFrameInput starts it again from the
        // current speed. At 120 ticks a second the 6000 ticks take 3000 frames.
        AskForSpeed(*session, 120);
        RunFrame(*session, 1);
        ++frames;
    }
    EXPECT_EQ(frames, 50 * 60);
    EXPECT_EQ(session->outcome, LevelOutcome::Timeout);
}

TEST_F(LevelFrameTest, RequestedSpeedStartsFromTheCurrentEachFrame)
{
    auto session = StartSession(LevelWithClock({.speed = 60}));
    KeepAlive(*session);
    BeginFrameInput(*session);
    AskForSpeed(*session, 90);
    RunFrame(*session, 1);
    EXPECT_EQ(session->clock().currentSpeed, 90u);
    BeginFrameInput(*session);
    // The next frame's request starts from 90, the speed now running, not from the level's 60.
    EXPECT_EQ(session->clock().requestedSpeed, 90u);
}

TEST_F(LevelFrameTest, NoTicksOnceTheLevelHasEnded)
{
    auto session = StartSession(LevelWithClock({.speed = 60, .target = 0}));
    while (!session->ended) RunFrame(*session, 1);
    const std::uint32_t ran = session->ticksRun;
    // Ten display ticks after the end still run nothing, and ticksRun stays where it was.
    EXPECT_EQ(RunFrame(*session, 10), 0);
    EXPECT_EQ(session->ticksRun, ran);
}

TEST_F(LevelFrameTest, TickLimitStopsTheFrames)
{
    auto session = StartSession(LevelWithClock({.speed = 180}));
    KeepAlive(*session);
    // Speed 180 would run 3 ticks a frame, 6 in two frames; the limit stops it at 4.
    session->tickLimit = 4;
    RunFrame(*session, 1);
    RunFrame(*session, 1);
    EXPECT_EQ(session->ticksRun, 4u);
}

struct SpeedCase {
    const char* name;
    std::uint32_t minimum;
    std::int64_t requested;
    std::uint32_t expected;
};

class SpeedClamp : public testing::TestWithParam<SpeedCase> {};

// If the minimum is above 180, the 180 cap wins, as the minimumAbove180 case expects.
TEST_P(SpeedClamp, KeepsTheRequestBetweenMinimumAnd180)
{
    const SpeedCase& c = GetParam();
    LevelClock clock;
    clock.minimumSpeed = c.minimum;
    RequestSpeed(clock, c.requested);
    EXPECT_EQ(clock.requestedSpeed, c.expected);
    // ApplyRequestedSpeed may return false only when the current speed already equals the clamped
    // request.
    EXPECT_TRUE(ApplyRequestedSpeed(clock) || clock.currentSpeed == c.expected);
    EXPECT_EQ(clock.currentSpeed, c.expected);
}

// -9 and 59 rise to the minimum of 60, 182 falls to 180, and a minimum of 175 lifts a request of
// 170 to 175.
INSTANTIATE_TEST_SUITE_P(Requests, SpeedClamp,
                         testing::Values(SpeedCase{"speedBarLeftEnd", 60, -9, 60},
                                         SpeedCase{"belowMinimum", 60, 59, 60},
                                         SpeedCase{"atMinimum", 60, 60, 60},
                                         SpeedCase{"speedBarRightEnd", 60, 174, 174},
                                         SpeedCase{"above180", 60, 182, 180},
                                         SpeedCase{"raisedMinimum", 175, 170, 175},
                                         SpeedCase{"minimumAbove180", 185, 100, 180},
                                         SpeedCase{"slowestLevel", 10, 10, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
