// The front-end links of the chain and the title screen.
#pragma once

#include "ground/errors/result.h"

ResultCode InitFrontend();
void ShutdownFrontend();
ResultCode InitCreditsScreen();
void ShutdownCreditsScreen();
ResultCode InitGroupFinishedScreen();
void ShutdownGroupFinishedScreen();

// Runs the title screen until the user leaves.
ResultCode RunTitleScreen();
