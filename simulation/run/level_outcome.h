// How a level ended and the message the game screen shows for it.
#pragma once

#include <string>

struct LevelClock;
class GameState;

enum class LevelOutcome { Running, Won, Failed, Timeout, Quit };

struct ResultMessage {
    std::string button;
    std::string title;
    std::string text;
};

// The outcome once the level has ended: quit before won before failed;
// none of them means the time ran out.
LevelOutcome DecideOutcome(const LevelClock& clock);
// "won", "failed", "timeout", "quit" ("running" for a level not ended).
const char* OutcomeWord(LevelOutcome outcome);
// "m:ss" of the remaining time at the level speed.
std::string RemainingTimeText(const LevelClock& clock);
ResultMessage MakeResultMessage(const GameState& game, LevelOutcome outcome);

// Tick step: the won and failed tests. Sets the flag, plays the sound and
// starts the end countdown.
void CheckOutcome(GameState& game);
