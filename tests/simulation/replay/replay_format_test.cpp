/*
 * Tests the replay text format and replay playback. WriteReplay and ReadReplay must round-trip the
 * seed and the action list, and the reader skips comments, blank lines and extra spacing. A
 * malformed line is refused with a message that carries its line number, and the output replay is
 * left untouched. ReplayPlayer feeds the actions into a running session and ReplayRecorder records
 * them again. Playing one level, seed and replay twice must give the same trace.
 */
#include <gtest/gtest.h>

#include "simulation/replay/replay_format.h"
#include "tests/simulation/level_session_util.h"
#include "tests/simulation/squares/square_test_util.h"

namespace {

// The sample has a seed wider than 32 bits, two actions on the same tick, a negative speed and
// every action kind.
Replay Sample()
{
    Replay replay;
    replay.seed = 12345678901234ull;
    // The speed of -9 is kept as written; the clamp test shows such a request becomes the minimum
    // speed only when it is applied to a clock.
    replay.actions = {{.tick = 0, .kind = PlayerActionKind::RequestSpeed, .speed = 180},
                      {.tick = 7, .kind = PlayerActionKind::Click, .x = 3, .y = 11},
                      {.tick = 7, .kind = PlayerActionKind::ReleaseEggs},
                      {.tick = 250, .kind = PlayerActionKind::RequestSpeed, .speed = -9},
                      {.tick = 4000, .kind = PlayerActionKind::Quit}};
    return replay;
}

TEST(ReplayFormat, RoundTrips)
{
    const Replay replay = Sample();
    const std::string text = WriteReplay(replay);
    Replay read;
    std::string error;
    ASSERT_TRUE(ReadReplay(text, &read, &error)) << error;
    EXPECT_EQ(read.seed, replay.seed);
    EXPECT_EQ(read.actions, replay.actions);
    // Writing the replay that was read gives the same text again, so the written form has only one
    // spelling.
    EXPECT_EQ(WriteReplay(read), text);
}

TEST(ReplayFormat, ReadsCommentsBlankLinesAndSpacing)
{
    Replay read;
    std::string error;
    // A '#' comments out the rest of its line even after an action. Leading spaces and tabs and
    // repeated spaces between fields are skipped.
    ASSERT_TRUE(ReadReplay("# a replay\n\n  12   click 1 2   # the left interchange\n\t20 quit\n", &read, &error))
        << error;
    ASSERT_EQ(read.actions.size(), 2u);
    // With no seed line the seed stays at its default of zero.
    EXPECT_FALSE(read.seed);
    EXPECT_EQ(read.actions[0], (PlayerAction{.tick = 12, .kind = PlayerActionKind::Click, .x = 1, .y = 2}));
    EXPECT_EQ(read.actions[1].kind, PlayerActionKind::Quit);
}

struct BadCase {
    const char* name;
    const char* text;
    const char* error;
};

class BadReplays : public testing::TestWithParam<BadCase> {};

TEST_P(BadReplays, AreRefusedWithTheLine)
{
    Replay read;
    // The seed is preset so the test can see that a failed read leaves the output alone.
    read.seed = 5;
    std::string error;
    EXPECT_FALSE(ReadReplay(GetParam().text, &read, &error));
    EXPECT_EQ(error, GetParam().error);
    EXPECT_EQ(read.seed, 5u); // untouched
}

INSTANTIATE_TEST_SUITE_P(
    Mistakes, BadReplays,
    testing::Values(BadCase{"unknownAction", "1 jump\n", "line 1: unknown action 'jump'"},
                    BadCase{"noTick", "click 1 2\n", "line 1: 'click' is not a tick number"},
                    BadCase{"negativeTick", "-1 quit\n", "line 1: '-1' is not a tick number"},
                    BadCase{"missingAction", "\n5\n", "line 2: an action is missing after the tick"},
                    BadCase{"clickShort", "5 click 1\n", "line 1: click takes 2 value(s)"},
                    BadCase{"clickNotNumber", "5 click a 2\n", "line 1: click takes the square's x and y"},
                    BadCase{"speedMissing", "5 speed\n", "line 1: speed takes 1 value(s)"},
                    BadCase{"quitExtra", "5 quit now\n", "line 1: quit takes 0 value(s)"},
                    BadCase{"ticksBack", "5 quit\n4 release\n", "line 2: ticks must not go back"},
                    BadCase{"seedLate", "5 quit\nseed 3\n", "line 2: the seed comes once, before the actions"},
                    BadCase{"seedBad", "seed x\n", "line 1: seed takes one number"}),
    [](const auto& info) { return std::string(info.param.name); });

class ReplayPlayTest : public GameTest {};

TEST_F(ReplayPlayTest, ActionsComeBeforeTheirTickAndAreRecordedAgain)
{
    Replay replay;
    replay.actions = {{.tick = 0, .kind = PlayerActionKind::RequestSpeed, .speed = 120},
                      {.tick = 30, .kind = PlayerActionKind::Quit}};
    // The player stands in for the user's input, and the recorder writes down every action the
    // session takes from it.
    ReplayPlayer player(replay);
    ReplayRecorder recorder;
    auto session = StartSession(LevelWithClock({.speed = 60}));
    KeepAlive(*session);
    session->input = &player;
    session->recorder = &recorder;
    while (!session->ended) RunFrame(*session, 1);
    EXPECT_EQ(session->outcome, LevelOutcome::Quit);
    // Quit comes at tick 30, and the level then ends after the 59-tick end countdown at speed 60,
    // so 30 + 59 ticks run.
    EXPECT_EQ(session->ticksRun, 30u + 59u);
    // Each action is recorded on the same tick it was played, so the recording equals the replay.
    EXPECT_EQ(recorder.replay.actions, replay.actions);
}

// The same level, seed and replay give the same game, tick for tick.
TEST_F(ReplayPlayTest, PlayingIsDeterministic)
{
    // The level allows 5 seconds, needs 1 chicken and starts with 3.
    Level level = LevelWithClock({.speed = 60, .timeLimit = 5, .target = 1, .chickens = 3});
    // The chickens walk to the open end and back.
    SetTile(level, 1, 1, kChickensTap);
    SetTile(level, 2, 1, kPipeLeftRight);
    Replay replay;
    replay.actions = {{.tick = 10, .kind = PlayerActionKind::Click, .x = 2, .y = 1},
                      {.tick = 90, .kind = PlayerActionKind::RequestSpeed, .speed = 170}};
    // After each frame the trace takes the remaining time, every counter value and the position of
    // each object in use, and it ends with the outcome. The loop stops at 2000 ticks so a level
    // that never ends cannot hang the test.
    auto play = [&](std::uint64_t seed) {
        const LevelSetup setup = FullRulesSetup(seed);
        ReplayPlayer player(replay);
        auto session = StartSession(level, setup);
        session->input = &player;
        std::vector<std::uint32_t> trace;
        while (!session->ended && session->ticksRun < 2000) {
            RunFrame(*session, 1);
            trace.push_back(session->clock().remainingTime);
            for (const auto& block : session->game().counters.blocks)
                for (const StatusCounter& counter : block) trace.push_back(counter.value);
            for (const GameObject& object : session->game().objects.slots)
                if (object.inUse()) {
                    trace.push_back(static_cast<std::uint32_t>(object.x));
                    trace.push_back(static_cast<std::uint32_t>(object.y));
                }
        }
        trace.push_back(static_cast<std::uint32_t>(session->outcome));
        EXPECT_GT(session->game().objects.slots.size(), 0u);
        return trace;
    };
    // Two runs with seed 7 are compared as whole traces.
    EXPECT_EQ(play(7), play(7));
}

} // namespace
