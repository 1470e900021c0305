// The first link of the chain: the game library, timers, input devices,
// settings and the global datafile.
#pragma once

#include "ground/errors/result.h"

struct DATAFILE;

ResultCode SetupGeneral();
void ShutdownGeneral();

// Objects of datfiles/cpglobal.dat, by position.
enum GlobalDatafileObject { GlobalPalette = 0, GlobalSecondFont = 1, GlobalMainFont = 2, GlobalNumberFont = 3,
                            GlobalBoardSheet = 4 };
DATAFILE* GlobalDatafile();
