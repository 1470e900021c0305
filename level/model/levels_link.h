// The levels link of the chain: levels need nothing set up.
#pragma once

#include "ground/errors/result.h"

inline ResultCode InitLevels() { return RESULT_OK; }
inline void ShutdownLevels() {}
