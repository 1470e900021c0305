#include "music.h"

// The tunes arrive with the music player.
ResultCode InitMusic() { return RESULT_OK; }
void ShutdownMusic() {}
void StopMusic() {}
