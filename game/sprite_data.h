// The sprites link of the chain.
#pragma once

#include "../app/result.h"

ResultCode InitSprites();
void ShutdownSprites();
