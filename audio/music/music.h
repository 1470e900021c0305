// The music link of the chain and the tune player: tune 0 on the title
// screen, tunes 1-5 in levels, with a tempo that follows the level speed and
// a pitch that can drift while the clock runs out.
#pragma once

#include "ground/errors/result.h"

constexpr int kTitleTune = 0;

ResultCode InitMusic();
void ShutdownMusic();

// Starts tune n looped; false when the library refuses (true with music off).
bool PlayTune(int n);
void StopMusic();
// -1 when no tune plays, else 0-5.
int CurrentTune();
// The tempo last set, in beats per minute (for the debug lines).
int MusicTempo();

// Sets the current tune's tempo for a level speed of 10 to 180.
void SetTempoForSpeed(int speed);
// Shifts the pitch of every drifting channel of the current tune by steps.
void DriftPitch(int steps);

// The tune a level plays: leveltuneoverride when set, else one of 1-5 by the
// level's own tune number.
int LevelTune(int levelTuneNumber);
