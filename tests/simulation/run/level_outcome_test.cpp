/*
 * Tests the result dialog that MakeResultMessage builds from the outcome, the chickens still
 * needed, the remaining time and the level's finished message. DecideOutcome ranks the end flags:
 * quit wins over won, won over failed, and with no flag the outcome is a timeout. It also tests
 * remaining-time text in minutes and seconds at the level speed, that whole sessions end with the
 * right outcome and title, and that a level both won and failed plays each of its two sounds once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "simulation/run/level_outcome.h"
#include "tests/simulation/level_session_util.h"

namespace {

class LevelOutcomeTest : public GameTest {};

struct MessageCase {
    const char* name;
    LevelOutcome outcome;
    std::uint16_t target;
    std::uint32_t needed;
    // At speed 60, 60 ticks are one second.
    std::uint32_t remaining; // ticks at level speed 60
    const char* finished;
    ResultMessage expected;
};

class ResultMessages : public LevelOutcomeTest, public testing::WithParamInterface<MessageCase> {};

TEST_P(ResultMessages, ChosenByOutcome)
{
    const MessageCase& c = GetParam();
    Level level = LevelWithClock({.speed = 60, .target = c.target});
    level.finishedMessage = c.finished;
    auto session = StartSession(level);
    GameState& game = session->game();
    // The counter and clock are set directly, so no tick has to run before the message is built.
    counterSet(game.counters, ChickenSide, kChickensStillNeeded, c.needed);
    game.clock.remainingTime = c.remaining;
    const ResultMessage message = MakeResultMessage(game, c.outcome);
    EXPECT_EQ(message.button, c.expected.button);
    EXPECT_EQ(message.title, c.expected.title);
    EXPECT_EQ(message.text, c.expected.text);
}

// 4500 ticks read 1:15, and 59 ticks round down to 0:00. One chicken takes the singular. A target
// of 1 reads "the 1 chicken", while 5 reads "all 5 chickens". 36059 ticks read 10:00. A finished
// message follows a blank line, and a timeout says "ran out of time" instead of giving the time.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ResultMessages,
    testing::Values(
        MessageCase{"quit", LevelOutcome::Quit, 5, 3, 60 * 75, "",
                    {"Waaaah!", "Level failed (quit)",
                     "Game exited by player. You still had to get 3 more chickens to the end to complete the level, "
                     "and you had 1:15 left."}},
        MessageCase{"quitOneChicken", LevelOutcome::Quit, 5, 1, 59, "",
                    {"Waaaah!", "Level failed (quit)",
                     "Game exited by player. You still had to get 1 more chicken to the end to complete the level, "
                     "and you had 0:00 left."}},
        MessageCase{"wonTargetOne", LevelOutcome::Won, 1, 0, 60 * 61, "",
                    {"Whoopee!", "Congratulations!",
                     "You got the 1 chicken needed to complete the level, and you still had 1:01 left."}},
        MessageCase{"wonTargetFive", LevelOutcome::Won, 5, 0, 60 * 600 + 59, "Well done.",
                    {"Whoopee!", "Congratulations!",
                     "You got all 5 chickens needed to complete the level, and you still had 10:00 left.\n\nWell "
                     "done."}},
        MessageCase{"failed", LevelOutcome::Failed, 5, 4, 60 * 9, "",
                    {"Waaaah!", "Level failed (no more chickens or chicken-eggs)",
                     "Oh dear! You still had to get 4 more chickens to the end to complete the level, and you had "
                     "0:09 left."}},
        MessageCase{"timeout", LevelOutcome::Timeout, 5, 1, 1, "",
                    {"Waaaah!", "Level failed (out of time)",
                     "Out of time! You still had to get 1 more chicken to the end to complete the level, and you ran "
                     "out of time."}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FlagsCase {
    const char* name;
    bool won, failed, quit;
    LevelOutcome expected;
    const char* word;
};

class OutcomeOrder : public testing::TestWithParam<FlagsCase> {};

TEST_P(OutcomeOrder, QuitThenWonThenFailedThenTime)
{
    const FlagsCase& c = GetParam();
    LevelClock clock;
    clock.won = c.won;
    clock.failed = c.failed;
    clock.quit = c.quit;
    EXPECT_EQ(DecideOutcome(clock), c.expected);
    EXPECT_STREQ(OutcomeWord(c.expected), c.word);
}

// Won and failed together give Won, and quit beats either flag.
INSTANTIATE_TEST_SUITE_P(Flags, OutcomeOrder,
                         testing::Values(FlagsCase{"none", false, false, false, LevelOutcome::Timeout, "timeout"},
                                         FlagsCase{"won", true, false, false, LevelOutcome::Won, "won"},
                                         FlagsCase{"failed", false, true, false, LevelOutcome::Failed, "failed"},
                                         FlagsCase{"wonAndFailed", true, true, false, LevelOutcome::Won, "won"},
                                         FlagsCase{"quitAfterWin", true, false, true, LevelOutcome::Quit, "quit"},
                                         FlagsCase{"quitAfterFail", false, true, true, LevelOutcome::Quit, "quit"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RemainingTime, MinutesAndSecondsAtTheLevelSpeed)
{
    LevelClock clock;
    clock.levelSpeed = 25;
    // 3599 seconds plus 24 ticks: the leftover ticks are dropped, giving 59:59.
    clock.remainingTime = 25 * 3599 + 24;
    EXPECT_EQ(RemainingTimeText(clock), "59:59");
    // Minutes go past 59, so 7200 seconds read 120:00.
    clock.remainingTime = 25 * 60 * 120;
    EXPECT_EQ(RemainingTimeText(clock), "120:00");
}

TEST_F(LevelOutcomeTest, EachOutcomeEndsTheLevelWithItsMessage)
{
    struct Case {
        ClockLevel level;
        bool keepAlive;
        LevelOutcome expected;
        const char* title;
    };
    // Target 0 wins at once, and target 2 with no chickens fails. A one-second limit times out
    // only when KeepAlive stops the fail.
    const Case cases[] = {
        {{.target = 0}, false, LevelOutcome::Won, "Congratulations!"},
        {{.target = 2}, false, LevelOutcome::Failed, "Level failed (no more chickens or chicken-eggs)"},
        {{.timeLimit = 1}, true, LevelOutcome::Timeout, "Level failed (out of time)"},
    };
    for (const Case& c : cases) {
        auto session = StartSession(LevelWithClock(c.level));
        if (c.keepAlive) KeepAlive(*session);
        // 10000 ticks is far more than any of these cases needs to end.
        RunTicks(*session, 10000);
        EXPECT_TRUE(session->ended);
        EXPECT_EQ(session->outcome, c.expected);
        EXPECT_EQ(session->result.title, c.title);
    }
}

std::vector<int>& OutcomeSounds()
{
    // A function-local static, so the plain function pointer given to playSound can reach it; the
    // test clears it before use.
    static std::vector<int> sounds;
    return sounds;
}

void RecordOutcomeSound(int slot, int, int)
{
    // Only slots 39 and 40 are kept, so other sounds do not disturb the comparison.
    if (slot == 39 || slot == 40) OutcomeSounds().push_back(slot);
}

TEST_F(LevelOutcomeTest, AWonLevelLeftWithoutChickensIsAlsoMarkedFailedButShowsItsWin)
{
    // No chickens at all and a target already met: won on the first tick,
    // and with nothing left in circulation failed on the next.
    LevelSetup setup = HeadlessLevelSetup();
    // Every sound the game plays goes through this hook.
    setup.rules.game.playSound = RecordOutcomeSound;
    OutcomeSounds().clear();
    auto session = StartSession(LevelWithClock({.target = 0}), setup);
    RunSimulationTick(*session);
    EXPECT_TRUE(session->game().clock.won);
    EXPECT_FALSE(session->game().clock.failed) << "the failure is not tested in the tick that wins";
    RunSimulationTick(*session);
    EXPECT_TRUE(session->game().clock.failed);
    // The winning tick and the failing tick each added one sound, in that order.
    EXPECT_EQ(OutcomeSounds(), (std::vector<int>{39, 40}));
    RunTicks(*session, 1000);
    ASSERT_TRUE(session->ended);
    EXPECT_EQ(session->outcome, LevelOutcome::Won);
    EXPECT_EQ(session->result.title, "Congratulations!");
    // The ticks that follow play neither sound again.
    EXPECT_EQ(OutcomeSounds(), (std::vector<int>{39, 40})) << "each sound once";
}

} // namespace
