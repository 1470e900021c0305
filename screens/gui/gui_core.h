// The GUI link of the chain.
#pragma once

#include "../app/result.h"

ResultCode InitGui();
void ShutdownGui();
// True while the toolkit's normal instance exists.
bool GuiIsUp();
