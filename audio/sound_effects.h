// The sound-effects link of the chain.
#pragma once

#include "../app/result.h"

ResultCode InitSound();
void ShutdownSound();
// Stops every voice playing a sound effect (the display was taken away).
void StopAllSounds();
// Plays a sound slot for a source at (x, y) on the 640x480 picture.
bool PlaySoundAt(int slot, int x, int y);
