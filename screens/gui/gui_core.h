// The GUI link of the start-up chain and the program's two toolkit instances.
// While the link is up, messages to the user (ground/errors/user_messages.h)
// appear in the toolkit's boxes, and page flips reach both instances.
#pragma once

#include "ground/errors/result.h"

struct GuiInstance;
struct GuiColours;

ResultCode InitGui();
void ShutdownGui();
// True while the toolkit's normal instance exists.
bool GuiIsUp();

// The GUI start and shutdown of the chain: error instance, then normal
// instance, the game scheme, font, callbacks, tooltip settings and pages.
ResultCode guiStart();
void guiShutdown();

// nullptr while the GUI is down.
GuiInstance* guiNormalInstance();
GuiInstance* guiErrorInstance();

// The colour schemes of the settings, for both instances at once; Allegro's
// own dialogs are coloured to match.
enum class GuiScheme { Game, Frontend };
void guiApplyScheme(GuiScheme scheme);
// Fixed colours on both instances (the credits screen's).
void guiSetBothColours(const GuiColours& normal, const GuiColours& error);

// After a flip of two pages: both instances draw on the new page.
void guiPageChanged(int pageIndex, struct BITMAP* target);
