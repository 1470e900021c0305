// The game link of the chain.
#pragma once

#include "ground/errors/result.h"

ResultCode InitGame();
void ShutdownGame();
