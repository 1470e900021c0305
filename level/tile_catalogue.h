// The tiles link of the chain.
#pragma once

#include "../app/result.h"

ResultCode InitTiles();
void ShutdownTiles();
