// The construction-set link of the start-up chain: loads datfiles/cpcset.dat
// ("Loading construction-set data."), cuts the Test button's strips, makes the
// carried picture and its translucency, builds the panel and allocates the
// undo ring; all live until the link's shutdown.
#pragma once

#include "ground/errors/result.h"

ResultCode InitConstructionSet();
void ShutdownConstructionSet();
// Runs the construction set from the title screen.
ResultCode RunConstructionSet();
