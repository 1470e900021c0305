// What the player can ask of a running level besides the squares: the
// speed, the pause, quitting, the level's information, the view's start
// position. Every change to the level goes through the session's player
// actions, so that it is recorded in the replay.
#pragma once

#include <cstdint>

struct GameScreen;

// Asks for a speed (clamped when applied); nothing happens, and nothing is
// recorded, when the clamped speed is the one already asked for.
void RequestSpeedChange(GameScreen& screen, std::int64_t speed);
void ChangeSpeedBy(GameScreen& screen, std::int64_t step);
void ReleaseAllEggs(GameScreen& screen);

// "Game Paused." until its button is pressed; the simulation stands still.
void PauseGame(GameScreen& screen);
// Unless already quitting, asks ConfirmQuit; "Yes" quits (the end countdown
// starts), anything else forgets the request, a close request included.
void QuitLevelAsked(GameScreen& screen);
// The level information box for the level being played.
void ShowLevelInfo(GameScreen& screen);
// W: the view goes back to the level's stored start position.
void ResetViewToStart(GameScreen& screen);

// After a box that stood over the screen: the time it stood is not caught
// up, and the screen is drawn afresh.
void AfterBox(GameScreen& screen);
