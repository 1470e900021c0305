// The player's actions on a running level, from the game screen or a replay.
// Every action applied is also handed to the session's recorder.
#pragma once

#include "simulation/replay/player_action.h"

class LevelSession;

// Applies one action now, stamped with the ticks run so far.
void ApplyPlayerAction(LevelSession& session, PlayerAction action);

// Shorthands for the game screen.
void ClickSquare(LevelSession& session, int x, int y);
void ReleaseDelayedEggs(LevelSession& session);
void AskForSpeed(LevelSession& session, int speed);
// The player confirmed quitting: unless already quitting, the quit flag is
// set and the end countdown starts (if it does not run yet).
void QuitLevel(LevelSession& session);
