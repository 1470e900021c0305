// A level being played: the running level plus what the game screen and the
// tool need around it (the tap and delay actions, the tune drift, the count
// of ticks run, the outcome and its message). The game screen and
// coopla-tool play drive the same session, frame by frame.
#pragma once

#include <cstdint>
#include <memory>

#include "ground/errors/result.h"
#include "simulation/objects/game_state.h"
#include "simulation/run/level_outcome.h"
#include "simulation/replay/player_action.h"

// Actions of other square kinds that the tick and the player call directly
// rather than through a square's handlers. Left empty, they do nothing.
struct LevelActions {
    // The taps' part of a tick (ducks' eggs, then chickens), by tick counter.
    void (*runTaps)(GameState& game, std::uint32_t tickCounter) = nullptr;
    void (*releaseAllDelayedEggs)(GameState& game) = nullptr;
};

// Everything a level is played with: the core's rules and the actions.
struct LevelRules {
    GameRules game;
    LevelActions actions;
};

struct LevelSetup {
    LevelRules rules;
    std::uint64_t seed = 0;
    const SpriteData* sprites = nullptr;  // nullptr: the sprites in use
    const TileCatalogue* tiles = nullptr; // nullptr: the tile catalogue in use
};

class LevelSession;

// Fed with the player's actions before each simulation tick (a replay).
class TickInputSource {
public:
    virtual ~TickInputSource() = default;
    // Applies the actions due before the session's next tick.
    virtual void beforeTick(LevelSession& session) = 0;
};

// Told of every action the player makes (a replay being recorded).
class ActionRecorder {
public:
    virtual ~ActionRecorder() = default;
    virtual void record(const PlayerAction& action) = 0;
};

struct TuneDrift {
    std::int32_t step = 0;        // 23040 / level speed
    std::int32_t accumulator = 0; // whole 384s become pitch steps
};

class LevelSession {
public:
    // Level start: copies the level, sets it up, starts the clock and the
    // level tune. Errors are those of GameState::Start.
    static ResultCode Start(const Level& level, const LevelSetup& setup, std::unique_ptr<LevelSession>* session);

    LevelSession(const LevelSession&) = delete;
    LevelSession& operator=(const LevelSession&) = delete;

    GameState& game() { return *game_; }
    const GameState& game() const { return *game_; }
    LevelClock& clock() { return game_->clock; }
    const LevelClock& clock() const { return game_->clock; }

    LevelActions actions;
    TuneDrift tuneDrift;
    std::uint32_t ticksRun = 0; // every simulation tick, end countdown included
    // When non-zero, frames stop running ticks once this many have run.
    std::uint32_t tickLimit = 0;
    bool ended = false;
    // Time was given back during the end countdown: redraw everything.
    bool refreshScreen = false;
    LevelOutcome outcome = LevelOutcome::Running;
    ResultMessage result; // filled when the level ends

    TickInputSource* input = nullptr;
    ActionRecorder* recorder = nullptr;

private:
    explicit LevelSession(std::unique_ptr<GameState> game) : game_(std::move(game)) {}
    std::unique_ptr<GameState> game_;
};

// The end of play: stops the level tune. The session (and with it the level
// copy and the pools) is freed by its owner afterwards.
void CloseLevel(LevelSession& session);
