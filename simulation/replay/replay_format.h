// Replays: the player's actions on one level, each with the simulation tick
// it came before, as text (docs/replay-format.md). The game screen records
// them and coopla-tool play runs them; same level, seed and replay give the
// same game, tick for tick.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "simulation/run/level_session.h"
#include "simulation/replay/player_action.h"

struct Replay {
    std::optional<std::uint64_t> seed;
    std::vector<PlayerAction> actions; // ticks never decrease
};

// Parses replay text. On a mistake returns false with "line N: what".
bool ReadReplay(const std::string& text, Replay* replay, std::string* error);
std::string WriteReplay(const Replay& replay);

// Feeds a replay's actions to a session before the ticks they belong to.
class ReplayPlayer : public TickInputSource {
public:
    explicit ReplayPlayer(const Replay& replay) : replay_(replay) {}
    void beforeTick(LevelSession& session) override;

private:
    const Replay& replay_;
    std::size_t next_ = 0;
};

// Keeps every action the player makes, for writing out afterwards.
class ReplayRecorder : public ActionRecorder {
public:
    void record(const PlayerAction& action) override { replay.actions.push_back(action); }
    Replay replay;
};
