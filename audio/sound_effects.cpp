#include "sound_effects.h"

// Samples and their slots arrive with the sound effects themselves.
ResultCode InitSound() { return RESULT_OK; }
void ShutdownSound() {}
void StopAllSounds() {}
bool PlaySoundAt(int, int, int) { return true; }
