// The sound-effects link of the chain.
#pragma once

#include "../app/result.h"

ResultCode InitSound();
void ShutdownSound();
// Stops every voice playing a sound effect (the display was taken away).
void StopAllSounds();
