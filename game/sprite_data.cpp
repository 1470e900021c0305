#include "sprite_data.h"

// Sprite frames and masks arrive with the game objects.
ResultCode InitSprites() { return RESULT_OK; }
void ShutdownSprites() {}
