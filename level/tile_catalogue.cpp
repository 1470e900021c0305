#include "tile_catalogue.h"

// The catalogue and its pictures arrive with the level model.
ResultCode InitTiles() { return RESULT_OK; }
void ShutdownTiles() {}
