#include "screens/game/game_link.h"

// The game screen's datafile and controls arrive with the game screen.
ResultCode InitGame() { return RESULT_OK; }
void ShutdownGame() {}
