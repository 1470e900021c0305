// The front-end links of the start-up chain.
#pragma once

#include "ground/errors/result.h"

struct DATAFILE;
#include "screens/frontend/credits_screen.h"
#include "screens/frontend/group_finished_screen.h"
#include "screens/frontend/title_screen.h"

// Loads and checks cpfront.dat, hands its palettes over and makes the boards.
ResultCode InitFrontend();
void ShutdownFrontend();
// The same with a datafile already loaded (the caller keeps it): tests.
ResultCode StartFrontend(DATAFILE* datafile);
void StopFrontend();
