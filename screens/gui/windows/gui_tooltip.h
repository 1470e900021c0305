// Tooltip windows: wrapped text in a bordered box near the pointer, kept on
// the screen, drawn over everything else.
#pragma once

#include "ground/errors/result.h"

struct GuiInstance;
struct GuiWindow;
struct GuiComponent;

ResultCode guiCreateTooltipWindow(GuiWindow** out, const char* text, GuiInstance* instance, int x, int y, int flags);
// Creates and shows the component's tooltip for the pointer at (px, py): below
// right of it, moved in from the right and bottom edges.
ResultCode guiShowTooltipAt(GuiComponent* component, int px, int py);
