// A level played through the screen with the fake pointer is recorded, and
// the recorded replay played back headless, the way coopla-tool play runs it
// (one display tick a frame), gives the same outcome on the same tick.

#include "tests/screens/game/game_screen_fixture.h"

#include "screens/game/replay_keeping.h"
#include "simulation/replay/replay_format.h"
#include "tests/screens/game/showcase_level.h"
#include "tests/support/temp_dir.h"

#include <fstream>
#include <sstream>

namespace game_screen_test {
namespace {

struct HeadlessEnd {
    LevelOutcome outcome = LevelOutcome::Running;
    std::uint32_t ticks = 0;
    std::uint32_t remaining = 0;
};

HeadlessEnd PlayBack(const Level& level, const Replay& replay)
{
    LevelSetup setup = FullRulesSetup(replay.seed.value_or(0));
    auto session = StartSession(level, setup);
    ReplayPlayer player(replay);
    session->input = &player;
    while (!session->ended) {
        BeginFrameInput(*session);
        RunFrame(*session, 1);
    }
    CloseLevel(*session);
    return {session->outcome, session->ticksRun, session->clock().remainingTime};
}

// The player: switches the interchange at once, speeds up to the maximum,
// and lets the egg out of the delay once the level has run 1000 ticks (the
// egg let go much earlier hatches a chicken that comes too soon).
void PlayTheCrossing(FakeRawInput& input, MemoryPresenter& presenter, std::function<void(long)>& script)
{
    int step = 0, stepFrame = 0;
    script = [&input, &presenter, step, stepFrame](long) mutable {
        GameScreen* screen = Playing();
        if (!screen || !screen->session) return;
        const int frame = presenter.FramesShown();
        if (frame < stepFrame + 2) return;
        auto pointAt = [&](int x, int y) {
            input.pointer.x = x * 32 + 16;
            input.pointer.y = y * 32 + 16;
        };
        RunningSquare* delay = screen->game().squareAt(kCrossingDelayX, kCrossingDelayY);
        const GameObject* held = delay->state.occupant.get();
        switch (step) {
        case 0: pointAt(kCrossingInterchangeX, kCrossingInterchangeY); input.pointer.buttons = 1; break;
        case 1: input.pointer.buttons = 0; input.keys[KEY_X] = true; break;
        case 2: input.keys[KEY_X] = false; pointAt(kCrossingDelayX, kCrossingDelayY); break;
        case 3:
            if (!held || held->activity != Delayed || screen->session->ticksRun < 1000) return;
            input.pointer.buttons = 1;
            break;
        case 4: input.pointer.buttons = 0; break;
        default: return;
        }
        ++step;
        stepFrame = frame;
    };
}

TEST_F(GameScreenTest, AWonLevelsReplayGivesTheSameEndHeadless)
{
    PlayTheCrossing(input, presenter_, script);
    const GameOutcome played = Play(LevelCrossing(), FullRulesSetup(1234));
    ASSERT_EQ(played.result, RESULT_OK);
    EXPECT_EQ(played.outcome, LevelOutcome::Won) << WriteReplay(played.replay);
    ASSERT_TRUE(played.replay.seed.has_value());
    EXPECT_EQ(*played.replay.seed, 1234u);
    // Interchange, speed, delay: all in the replay.
    ASSERT_GE(played.replay.actions.size(), 3u);
    ASSERT_EQ(gBoxes.size(), 1u);
    EXPECT_EQ(gBoxes[0].title, "Congratulations!");
    EXPECT_EQ(gBoxes[0].button, "Whoopee!");

    // Through its text, as it would be kept and read back.
    Replay read;
    std::string error;
    ASSERT_TRUE(ReadReplay(WriteReplay(played.replay), &read, &error)) << error;
    const HeadlessEnd back = PlayBack(LevelCrossing(), read);
    EXPECT_EQ(back.outcome, played.outcome);
    EXPECT_EQ(back.ticks, played.ticksRun);
    EXPECT_EQ(back.remaining, played.remainingTime);
}

TEST_F(GameScreenTest, WithoutThePlayerTheCrossingIsLostAndTheReplayAgrees)
{
    const GameOutcome played = Play(LevelCrossing(), FullRulesSetup(5));
    EXPECT_NE(played.outcome, LevelOutcome::Won);
    EXPECT_TRUE(played.replay.actions.empty());
    const HeadlessEnd back = PlayBack(LevelCrossing(), played.replay);
    EXPECT_EQ(back.outcome, played.outcome);
    EXPECT_EQ(back.ticks, played.ticksRun);
}

TEST(ReplayKeeping, NamedByGroupLevelAndTime)
{
    std::tm when{};
    when.tm_year = 2024 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 7;
    when.tm_hour = 9;
    when.tm_min = 5;
    when.tm_sec = 3;
    when.tm_isdst = -1;
    const std::time_t time = std::mktime(&when);
    EXPECT_EQ(ReplayFileName("Showcase", 7, time), "Showcase-level07-20240307-090503.replay");
    EXPECT_EQ(ReplayFileName("Oh my/../group!", 12, time), "Oh_my____group_-level12-20240307-090503.replay");
    EXPECT_EQ(ReplayFileName("", 1, time), "group-level01-20240307-090503.replay");
}

TEST(ReplayKeeping, WritesIntoANewDirectoryAndNeverOverwrites)
{
    TempDir dir;
    const std::string replays = dir.File("data/coopla/replays");
    Replay replay;
    replay.seed = 99;
    replay.actions.push_back({.tick = 3, .kind = PlayerActionKind::Click, .x = 8, .y = 1});
    std::string first, second;
    ASSERT_EQ(KeepReplay(replay, replays, "Showcase", 7, 1000000, &first), RESULT_OK);
    ASSERT_EQ(KeepReplay(replay, replays, "Showcase", 7, 1000000, &second), RESULT_OK);
    EXPECT_NE(first, second);
    EXPECT_EQ(second.substr(second.size() - 9), "-2.replay");
    std::ifstream in(first);
    std::stringstream text;
    text << in.rdbuf();
    Replay read;
    std::string error;
    ASSERT_TRUE(ReadReplay(text.str(), &read, &error)) << error;
    EXPECT_EQ(read.seed, replay.seed);
    EXPECT_EQ(read.actions, replay.actions);
}

TEST(ReplayKeeping, AFailedWriteLeavesNoFileAndSaysSo)
{
    TempDir dir;
    // A file where the directory should be.
    const std::string blocked = dir.File("replays");
    std::ofstream(blocked) << "not a directory";
    std::string path;
    EXPECT_LT(KeepReplay(Replay{}, blocked, "G", 1, 0, &path), 0);
    EXPECT_TRUE(path.empty());
}

} // namespace
} // namespace game_screen_test
