// The game link of the chain.
#pragma once

#include "../app/result.h"

ResultCode InitGame();
void ShutdownGame();
