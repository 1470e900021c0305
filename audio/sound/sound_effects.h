// The sound-effects link of the chain: installs the library's sound system
// (which the music uses too) and plays the 52 slots at picture positions.
#pragma once

#include "ground/errors/result.h"

ResultCode InitSound();
void ShutdownSound();
// Stops every voice playing a sound effect (the display was taken away).
void StopAllSounds();
// Plays the sound of slot at a position of the picture (its pan follows x).
// True when sound effects are off or a voice was found, false otherwise.
bool PlaySoundAt(int slot, int x, int y);
