#include "display.h"

#include "error_registry.h"

// The screen, its buffers, palettes and colour map come with the display;
// until then the link only registers its error code.
ResultCode InitGraphics() { return RegisterError(ERR_GRAPHICS, "Graphics subsystem failure."); }

void ShutdownGraphics() {}

void ShowProgress(const char*) {}
