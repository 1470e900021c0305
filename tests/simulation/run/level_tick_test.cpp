/*
 * Tests the order of work inside one simulation tick using logging hooks: the clock step, then
 * objects, taps, and squares in grid order, with the tick counter advanced last. It checks that
 * the outcome is tested after the squares and that a time-up ends the tick before anything else
 * runs. It tests the clock steps that move extra and taken-away time into the remaining time at
 * most 20 ticks at a time and adjust the end countdown. Whole-session tests cover timeouts, wins,
 * fails, quits, and clicks sent to a square's behaviour. The hooks append to the shared gLog,
 * which each test that reads it clears first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulation/run/level_time.h"
#include "simulation/objects/object_list.h"
#include "simulation/replay/player_input.h"
#include "tests/simulation/level_session_util.h"

namespace {

class LevelTickTest : public GameTest {};

// What each part of a tick saw, in the order it ran.
std::vector<std::string> gLog;

// The log entry shows the remaining time and tick counter as the step saw them, in the form "what
// tN cM".
std::string Stamp(const char* what, const GameState& game)
{
    return std::string(what) + " t" + std::to_string(game.clock.remainingTime) + " c" +
           std::to_string(game.clock.tickCounter);
}

void LogLaying(GameState& game, GameObject&) { gLog.push_back(Stamp("object", game)); }
void LogTaps(GameState& game, std::uint32_t tickCounter)
{
    gLog.push_back(Stamp("taps", game) + " at" + std::to_string(tickCounter));
}
void LogSquare(GameState& game, RunningSquare& square)
{
    gLog.push_back(Stamp("square", game) + " " + std::to_string(square.x) + "," + std::to_string(square.y));
}

const SquareBehaviour kLoggingSquare{.name = "logging", .tick = LogSquare};
const SquareBehaviour* LogOnPipes(const LevelSquare& square)
{
    return square.layers[0].tile == kPipeLeftRight ? &kLoggingSquare : &kPlainSquare;
}

TEST_F(LevelTickTest, WorkRunsInItsOrder)
{
    gLog.clear();
    Level level = LevelWithClock({.speed = 60, .timeLimit = 10});
    Place(level, 2, 1, kPipeLeftRight);
    Place(level, 1, 2, kPipeLeftRight);
    LevelSetup setup = HeadlessLevelSetup();
    setup.rules.game.chooseBehaviour = LogOnPipes;
    // The hen is given the Laying activity below, so this hook logs the object step once a tick.
    setup.rules.game.activityTick[Laying] = LogLaying;
    setup.rules.actions.runTaps = LogTaps;
    auto session = StartSession(level, setup);
    // The hen sits on the pipe at 2,1, so one square log and the object log share a square.
    GameObject* hen = createObject(session->game(), kChicken, 2, 1, 0, TileAt(session->game(), 2, 1), DirLeft, 0);
    ASSERT_NE(hen, nullptr);
    hen->activity = Laying;
    KeepAlive(*session);

    RunSimulationTick(*session);
    RunSimulationTick(*session);
    // The clock first, then objects, taps, squares in grid order; the tick
    // counter moves on at the end.
    const std::vector<std::string> expected = {"object t599 c0", "taps t599 c0 at0", "square t599 c0 2,1",
                                               "square t599 c0 1,2", "object t598 c1", "taps t598 c1 at1",
                                               "square t598 c1 2,1", "square t598 c1 1,2"};
    // Ten seconds at speed 60 are 600 ticks. Every step of the first tick already sees 599, so the
    // clock runs first, and the counter reads 0 until the tick has finished. 2,1 logs before 1,2,
    // so squares run row by row.
    EXPECT_EQ(gLog, expected);
}

void MeetTheTarget(GameState& game, RunningSquare&)
{
    // The target is met once no chickens are still needed.
    counterSet(game.counters, ChickenSide, kChickensStillNeeded, 0);
}
const SquareBehaviour kTargetSquare{.name = "target", .tick = MeetTheTarget};

TEST_F(LevelTickTest, OutcomeIsTestedAfterTheSquares)
{
    Level level = LevelWithClock({.speed = 60});
    Place(level, 1, 1, kPipeLeftRight);
    LevelSetup setup = HeadlessLevelSetup();
    setup.rules.game.chooseBehaviour = [](const LevelSquare& square) {
        return square.layers[0].tile == kPipeLeftRight ? &kTargetSquare : &kPlainSquare;
    };
    auto session = StartSession(level, setup);
    KeepAlive(*session);
    RunSimulationTick(*session);
    EXPECT_TRUE(session->clock().won);
    // Winning sets the countdown to 59, and the same tick's countdown step takes it to 58, so the
    // outcome is tested before that step.
    EXPECT_EQ(session->clock().endCountdown, 58u); // started at 59, one tick run
}

TEST_F(LevelTickTest, TimeUpEndsBeforeAnythingElseRuns)
{
    gLog.clear();
    LevelSetup setup = HeadlessLevelSetup();
    setup.rules.actions.runTaps = LogTaps;
    // With no time at all, the tick ends the level before the taps hook can log.
    auto session = StartSession(LevelWithClock({.timeLimit = 0}), setup);
    RunSimulationTick(*session);
    EXPECT_TRUE(session->ended);
    EXPECT_EQ(session->outcome, LevelOutcome::Timeout);
    EXPECT_TRUE(gLog.empty());
}

// ---- the clock's steps ----

struct PoolCase {
    const char* name;
    LevelClock before;
    bool extra; // the extra-time step, else the take-away step
    LevelClock after;
    // The number of ticks the step moved between the pool and the remaining time.
    std::uint32_t taken;
    // True only when both pools are empty after the step.
    bool emptied;
};

// Builds a clock at speed 60 with the given remaining time, pools and end countdown.
LevelClock Clock(std::uint32_t remaining, std::uint32_t extra, std::uint32_t takeAway, std::uint32_t countdown,
                 bool won = false)
{
    LevelClock clock;
    clock.levelSpeed = 60;
    clock.remainingTime = remaining;
    clock.extraTimePool = extra;
    clock.takeAwayPool = takeAway;
    clock.endCountdown = countdown;
    clock.won = won;
    return clock;
}

class PoolStepTest : public testing::TestWithParam<PoolCase> {};

TEST_P(PoolStepTest, MovesTimeBetweenPoolAndClock)
{
    const PoolCase& c = GetParam();
    LevelClock clock = c.before;
    const PoolStep step = c.extra ? DrainExtraTime(clock) : DrainTakeAwayTime(clock);
    EXPECT_EQ(step.taken, c.taken);
    EXPECT_EQ(step.poolsEmptied, c.emptied);
    EXPECT_EQ(clock.remainingTime, c.after.remainingTime);
    EXPECT_EQ(clock.extraTimePool, c.after.extraTimePool);
    EXPECT_EQ(clock.takeAwayPool, c.after.takeAwayPool);
    EXPECT_EQ(clock.endCountdown, c.after.endCountdown);
}

// Extra time moves at most 20 ticks a step. It lengthens a running timeout countdown with the
// remaining time, but once more than a second is left it sets the countdown to 0. A won countdown
// is left alone. Take-away time moves 20 a step too and starts the countdown one below the
// remaining time once under a second is left. It never takes the last 2 ticks, dropping the rest
// of the pool, and on a won clock it takes down to 0 and cuts the countdown by the same amount.
INSTANTIATE_TEST_SUITE_P(
    Pools, PoolStepTest,
    testing::Values(PoolCase{"extraTwentyATick", Clock(100, 50, 0, 0), true, Clock(120, 30, 0, 0), 20, false},
                    PoolCase{"extraEmpties", Clock(100, 15, 0, 0), true, Clock(115, 0, 0, 0), 15, true},
                    PoolCase{"extraEmptiesButTakeAwayLeft", Clock(100, 15, 5, 0), true, Clock(115, 0, 5, 0), 15,
                             false},
                    PoolCase{"extraLengthensTimeOut", Clock(30, 20, 0, 30), true, Clock(50, 0, 0, 50), 20, true},
                    PoolCase{"extraCallsTimeOutOff", Clock(50, 40, 0, 50), true, Clock(70, 20, 0, 0), 20, false},
                    PoolCase{"extraLeavesWonCountdown", Clock(50, 40, 0, 50, true), true, Clock(70, 20, 0, 50), 20,
                             false},
                    PoolCase{"noExtra", Clock(100, 0, 0, 0), true, Clock(100, 0, 0, 0), 0, false},
                    PoolCase{"takeTwentyATick", Clock(180, 0, 100, 0), false, Clock(160, 0, 80, 0), 20, false},
                    PoolCase{"takeStartsCountdown", Clock(70, 0, 20, 0), false, Clock(50, 0, 0, 49), 20, true},
                    PoolCase{"takeLeavesTwoTicks", Clock(15, 0, 20, 0), false, Clock(2, 0, 0, 1), 13, true},
                    PoolCase{"takeNothingFromTwoTicks", Clock(2, 0, 20, 0), false, Clock(2, 0, 0, 1), 0, true},
                    PoolCase{"takeShortensCountdown", Clock(31, 0, 40, 30), false, Clock(11, 0, 20, 10), 20, false},
                    PoolCase{"takeKeepsLastCountdownTick", Clock(11, 0, 20, 10), false, Clock(2, 0, 0, 1), 9, true},
                    PoolCase{"takeNeverWrapsAWonClock", Clock(5, 0, 20, 59, true), false, Clock(0, 0, 0, 54), 5,
                             true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelClockSteps, OneSecondLeftStartsTheCountdown)
{
    LevelClock clock = Clock(60, 0, 0, 0);
    // 60 ticks at speed 60 are one second, so the countdown starts when the remaining time falls
    // to 59.
    CountDownRemainingTime(clock);
    EXPECT_EQ(clock.remainingTime, 59u);
    EXPECT_EQ(clock.endCountdown, 59u);

    clock = Clock(61, 0, 0, 0);
    CountDownRemainingTime(clock);
    EXPECT_EQ(clock.endCountdown, 0u);

    clock = Clock(60, 0, 0, 20, true); // a running countdown is left alone
    CountDownRemainingTime(clock);
    EXPECT_EQ(clock.endCountdown, 20u);
}

// With no countdown running, the step advances the tick counter and returns false. A countdown of
// 2 returns false and then true, and the counter does not move while it runs.
TEST(LevelClockSteps, EndCountdownOrTickCounter)
{
    LevelClock clock = Clock(100, 0, 0, 0);
    EXPECT_FALSE(AdvanceEndCountdown(clock));
    EXPECT_EQ(clock.tickCounter, 1u);
    clock.endCountdown = 2;
    EXPECT_FALSE(AdvanceEndCountdown(clock));
    EXPECT_TRUE(AdvanceEndCountdown(clock));
    EXPECT_EQ(clock.tickCounter, 1u); // the counter stands still meanwhile
}

// ---- whole ticks ----

TEST_F(LevelTickTest, TimeOutEndsOneSecondAfterItStarts)
{
    // 120 ticks: the countdown starts at 59 on tick 61 and counts that tick too, so the level ends
    // on tick 61 + 58 = 119 with 1 tick left.
    auto session = StartSession(LevelWithClock({.speed = 60, .timeLimit = 2}));
    KeepAlive(*session);
    RunTicks(*session, 1000);
    EXPECT_EQ(session->outcome, LevelOutcome::Timeout);
    EXPECT_EQ(session->ticksRun, 119u);
    EXPECT_EQ(session->clock().remainingTime, 1u);
}

TEST_F(LevelTickTest, TakeAwayTimeRunsTheClockOutWithinTheSecond)
{
    // A duck took 15 seconds away with 3 seconds left.
    auto session = StartSession(LevelWithClock({.speed = 60, .timeLimit = 3}));
    // Keeps the level from failing for lack of chickens, so only the clock ends it.
    KeepAlive(*session);
    // 900 ticks are taken with only 180 left, so the take-away step runs the clock out in a few
    // ticks.
    session->clock().takeAwayPool = 15 * 60;
    RunTicks(*session, 1000);
    EXPECT_EQ(session->outcome, LevelOutcome::Timeout);
    EXPECT_EQ(session->ticksRun, 9u);
}

TEST_F(LevelTickTest, ExtraTimeCallsATimeOutOff)
{
    auto session = StartSession(LevelWithClock({.speed = 60, .timeLimit = 1}));
    KeepAlive(*session);
    RunSimulationTick(*session);
    // The first tick takes the remaining time to 59, starts the countdown at 59 and counts it to
    // 58.
    ASSERT_EQ(session->clock().endCountdown, 58u);
    // What a chicken's extra-time pickup does.
    session->clock().remainingTime += 1;
    session->clock().extraTimePool += 15 * 60 - 1;
    ++session->clock().endCountdown;
    RunSimulationTick(*session);
    // The pool lifts the remaining time above a second, so the countdown is called off and the
    // screen is marked for a redraw.
    EXPECT_EQ(session->clock().endCountdown, 0u);
    EXPECT_TRUE(session->refreshScreen);
    EXPECT_FALSE(session->ended);
}

TEST_F(LevelTickTest, WonLevelEndsAfterOneSecond)
{
    auto session = StartSession(LevelWithClock({.speed = 60, .target = 0}));
    RunTicks(*session, 1000);
    EXPECT_EQ(session->outcome, LevelOutcome::Won);
    EXPECT_EQ(session->ticksRun, 59u); // the tick that won counts down too
}

TEST_F(LevelTickTest, LastChickenGoneFailsAtOnce)
{
    // Chickens still wait in the tap: the level fails all the same.
    auto session = StartSession(LevelWithClock({.speed = 30, .target = 1, .chickens = 10}));
    // The level fails on the first tick even though chickens still wait in the tap.
    RunSimulationTick(*session);
    EXPECT_TRUE(session->clock().failed);
    RunTicks(*session, 1000);
    EXPECT_EQ(session->outcome, LevelOutcome::Failed);
    // At speed 30 the countdown lasts 29 ticks, the failing tick included.
    EXPECT_EQ(session->ticksRun, 29u);
}

TEST_F(LevelTickTest, QuitStartsTheCountdownOnce)
{
    auto session = StartSession(LevelWithClock({.speed = 60}));
    KeepAlive(*session);
    RunTicks(*session, 10);
    QuitLevel(*session);
    EXPECT_TRUE(session->clock().quit);
    // A fresh quit countdown starts at 59.
    EXPECT_EQ(session->clock().endCountdown, 59u);
    RunTicks(*session, 5);
    QuitLevel(*session); // already quitting: forgotten
    // After five ticks the second quit is ignored and the countdown carries on from 54.
    EXPECT_EQ(session->clock().endCountdown, 54u);
    RunTicks(*session, 1000);
    EXPECT_EQ(session->outcome, LevelOutcome::Quit);
    // 10 ticks before the quit and 59 after it.
    EXPECT_EQ(session->ticksRun, 69u);
}

TEST_F(LevelTickTest, QuitOverridesAWin)
{
    auto session = StartSession(LevelWithClock({.speed = 60, .target = 0}));
    RunTicks(*session, 5);
    ASSERT_TRUE(session->clock().won);
    QuitLevel(*session);
    // The win's countdown is 54 after five ticks, and the quit does not restart it.
    EXPECT_EQ(session->clock().endCountdown, 54u); // the running countdown goes on
    RunTicks(*session, 1000);
    EXPECT_EQ(session->outcome, LevelOutcome::Quit);
    EXPECT_EQ(session->result.title, "Level failed (quit)");
}

TEST_F(LevelTickTest, ClickGoesToTheSquaresBehaviour)
{
    static int clicks;
    clicks = 0;
    static const SquareBehaviour kCountingSquare{.name = "counting",
                                                 .click = [](GameState&, RunningSquare&) { ++clicks; }};
    LevelSetup setup = HeadlessLevelSetup();
    setup.rules.game.chooseBehaviour = [](const LevelSquare&) { return &kCountingSquare; };
    auto session = StartSession(LevelWithClock({}), setup);
    ClickSquare(*session, 1, 1);
    // Clicks off the level or at negative coordinates are ignored, so only the click at 1,1
    // reaches a behaviour.
    ClickSquare(*session, 9, 9); // off the level
    ClickSquare(*session, -1, 0);
    EXPECT_EQ(clicks, 1);
}

} // namespace
