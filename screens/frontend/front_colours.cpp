#include "screens/frontend/front_colours.h"

#include "screens/gui/gui_core.h"
#include "screens/gui/gui_instance.h"

void ApplyFrontColours() { guiApplyScheme(GuiScheme::Frontend); }

void ApplyCreditsColours()
{
    // In the order of the scheme fields: controls medium, light, dark, very
    // light, very dark, body text, title bar, its text, tooltip background,
    // border and text.
    const GuiColours normal{9, 12, 6, 13, 5, 0, 135, 15, 254, 0, 0};
    const GuiColours error{55, 58, 52, 61, 49, 28, 29, 0, 28, 55, 55};
    guiSetBothColours(normal, error);
}
