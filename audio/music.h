// The music link of the chain.
#pragma once

#include "../app/result.h"

ResultCode InitMusic();
void ShutdownMusic();
void StopMusic();
