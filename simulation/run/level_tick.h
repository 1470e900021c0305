// The running level, frame by frame and tick by tick. Each display frame
// converts its 60 Hz display ticks into simulation ticks at the current
// speed; each simulation tick does its work in one fixed order.
#pragma once

#include <cstdint>

class LevelSession;

constexpr std::int32_t kDisplayTicksPerSecond = 60;

// Frame step 1, before the player's input: the requested speed starts from
// the current one.
void BeginFrameInput(LevelSession& session);
// Frame steps 1 (after input) to 3: takes the requested speed, runs the
// simulation ticks owed and advances effects and counter highlights.
// Returns the number of simulation ticks run.
int RunFrame(LevelSession& session, std::uint32_t displayTicks);
// One simulation tick. Does nothing once the level has ended.
void RunSimulationTick(LevelSession& session);
// The level ends now: the outcome is decided and its message made.
void EndLevel(LevelSession& session);
