// The construction-set link of the chain.
#pragma once

#include "ground/errors/result.h"

ResultCode InitConstructionSet();
void ShutdownConstructionSet();
// Runs the construction set from the title screen.
ResultCode RunConstructionSet();
