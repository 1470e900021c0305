// The levels link of the chain: levels need nothing set up.
#pragma once

#include "../app/result.h"

inline ResultCode InitLevels() { return RESULT_OK; }
inline void ShutdownLevels() {}
