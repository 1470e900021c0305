// Running whole levels in tests: a session started headless on a small
// level, with the clock's parameters chosen by the test.
#pragma once

#include "simulation/run/level_rules.h"
#include "simulation/run/level_session.h"
#include "simulation/run/level_tick.h"
#include "tests/simulation/game_test_util.h"

struct ClockLevel {
    std::uint16_t speed = 60;
    std::uint16_t timeLimit = 100; // seconds
    std::uint16_t target = 1;
    std::uint16_t chickens = 0;
};

inline Level LevelWithClock(const ClockLevel& values)
{
    Level level = NewTestLevel(4, 3);
    level.parameters[LevelSpeed] = values.speed;
    level.parameters[TimeLimit] = values.timeLimit;
    level.parameters[TargetChickens] = values.target;
    level.parameters[ChickensAtStart] = values.chickens;
    return level;
}

inline LevelSetup HeadlessLevelSetup(std::uint64_t seed = 1)
{
    const GameSetup game = HeadlessSetup(seed);
    LevelSetup setup;
    setup.rules.game = game.rules;
    setup.seed = seed;
    setup.sprites = game.sprites;
    setup.tiles = game.tiles;
    return setup;
}

// Every rule of the game, silent.
inline LevelSetup FullRulesSetup(std::uint64_t seed)
{
    LevelSetup setup = HeadlessLevelSetup(seed);
    setup.rules = MakeLevelRules();
    setup.rules.game.playSound = nullptr;
    return setup;
}

inline std::unique_ptr<LevelSession> StartSession(const Level& level, const LevelSetup& setup = HeadlessLevelSetup())
{
    std::unique_ptr<LevelSession> session;
    EXPECT_EQ(LevelSession::Start(level, setup, &session), RESULT_OK);
    return session;
}

// A chicken counted in circulation keeps a level without chickens from
// failing at once.
inline void KeepAlive(LevelSession& session)
{
    counterSet(session.game().counters, ChickenSide, kFowlInCirculation, 1);
}

// Runs simulation ticks until the level ends or the limit is reached.
inline void RunTicks(LevelSession& session, std::uint32_t limit)
{
    for (std::uint32_t i = 0; i < limit && !session.ended; ++i) RunSimulationTick(session);
}
