/*
 * Decides how a level ended and builds the texts shown for it. CheckOutcome sets won or failed
 * from the chicken-side counters, plays the matching sound and starts the end countdown.
 * DecideOutcome then ranks the flags, and a level with none of them set counts as a timeout.
 * MakeResultMessage and RemainingTimeText format the title, headline and text for that outcome.
 */
#include "simulation/run/level_outcome.h"

#include "ground/text_format.h"
#include "simulation/objects/game_state.h"
#include "simulation/run/level_time.h"
#include "simulation/run/screen_sound.h"

namespace {

constexpr int kSoundWon = 39;
constexpr int kSoundFailed = 40;

const char* Plural(std::uint32_t n) { return n == 1 ? "" : "s"; }

} // namespace

LevelOutcome DecideOutcome(const LevelClock& clock)
{
    if (clock.quit) return LevelOutcome::Quit; // quitting overrides a win
    // Won is checked before failed, so a level marked both reports a win.
    if (clock.won) return LevelOutcome::Won;
    if (clock.failed) return LevelOutcome::Failed;
    return LevelOutcome::Timeout;
}

const char* OutcomeWord(LevelOutcome outcome)
{
    switch (outcome) {
    case LevelOutcome::Won: return "won";
    case LevelOutcome::Failed: return "failed";
    case LevelOutcome::Timeout: return "timeout";
    case LevelOutcome::Quit: return "quit";
    case LevelOutcome::Running: break;
    }
    // Running, and any value outside the enum, give "running".
    return "running";
}

std::string RemainingTimeText(const LevelClock& clock)
{
    // A zero level speed is treated as 1 to avoid dividing by zero. With 4500 ticks left at speed
    // 60, this gives 1 minute and 75 % 60 = 15 seconds, shown as "1:15".
    const std::uint32_t speed = clock.levelSpeed ? clock.levelSpeed : 1;
    const std::uint32_t minutes = clock.remainingTime / (speed * 60);
    const std::uint32_t seconds = (clock.remainingTime / speed) % 60;
    return FormatText("%u:%02u", minutes, seconds);
}

ResultMessage MakeResultMessage(const GameState& game, LevelOutcome outcome)
{
    // The count is read when the message is built, so the quit and failed texts show how many
    // chickens were still missing at that moment.
    const std::uint32_t needed = counterGet(game.counters, ChickenSide, kChickensStillNeeded);
    const std::string time = RemainingTimeText(game.clock);
    switch (outcome) {
    case LevelOutcome::Quit:
        return {"Waaaah!", "Level failed (quit)",
                FormatText("Game exited by player. You still had to get %u more chicken%s to the end to complete "
                           "the level, and you had %s left.",
                           needed, Plural(needed), time.c_str())};
    case LevelOutcome::Won: {
        const std::uint32_t target = game.level.parameters[TargetChickens];
        // The level's finished message is appended after a blank line only when it is present and
        // not empty.
        const std::string finished = game.level.finishedMessage.value_or("");
        return {"Whoopee!", "Congratulations!",
                FormatText("You got %s %u chicken%s needed to complete the level, and you still had %s left.%s%s",
                           target == 1 ? "the" : "all", target, Plural(target), time.c_str(),
                           finished.empty() ? "" : "\n\n", finished.c_str())};
    }
    case LevelOutcome::Failed:
        return {"Waaaah!", "Level failed (no more chickens or chicken-eggs)",
                FormatText("Oh dear! You still had to get %u more chicken%s to the end to complete the level, and "
                           "you had %s left.",
                           needed, Plural(needed), time.c_str())};
    case LevelOutcome::Timeout:
    case LevelOutcome::Running: break;
    }
    // Timeout and Running both end up here, and this text shows no remaining time.
    return {"Waaaah!", "Level failed (out of time)",
            FormatText("Out of time! You still had to get %u more chicken%s to the end to complete the level, and "
                       "you ran out of time.",
                       needed, Plural(needed))};
}

void CheckOutcome(GameState& game)
{
    LevelClock& clock = game.clock;
    // The win is checked first and returns, so a call that both wins and empties circulation sets
    // only won; failed can still be set on a later call.
    if (!clock.won && counterGet(game.counters, ChickenSide, kChickensStillNeeded) == 0) {
        clock.won = true;
        PlaySoundOnScreen(game, kSoundWon, kScreenTopRightX, kScreenTopRightY);
        StartEndCountdown(clock);
        return;
    }
    // Chickens still waiting in a tap do not keep the level going. A won
    // level can be marked failed too; its message still shows the win.
    if (!clock.failed && counterGet(game.counters, ChickenSide, kFowlInCirculation) +
                                 counterGet(game.counters, ChickenSide, kEggsInCirculation) ==
                             0) {
        clock.failed = true;
        PlaySoundOnScreen(game, kSoundFailed, kScreenTopRightX, kScreenTopRightY);
        StartEndCountdown(clock);
    }
}
