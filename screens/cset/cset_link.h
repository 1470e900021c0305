// The construction-set link of the chain.
#pragma once

#include "../app/result.h"

ResultCode InitConstructionSet();
void ShutdownConstructionSet();
