// The GUI link of the chain.
#pragma once

#include "ground/errors/result.h"

ResultCode InitGui();
void ShutdownGui();
// True while the toolkit's normal instance exists.
bool GuiIsUp();
