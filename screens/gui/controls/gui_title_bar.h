// A window's caption strip, by which the window is dragged.
#pragma once

#include "screens/gui/gui_component.h"

struct GuiTitleBar : GuiComponent {
    BITMAP* bitmap = nullptr; // owned: titlebar colour, caption at (1, 1)
};

// caption may be nullptr: an empty strip.
ResultCode guiCreateTitleBar(GuiTitleBar** out, GuiInstance* instance, const Rect& rect, const char* caption);
