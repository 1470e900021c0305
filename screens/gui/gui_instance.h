// A toolkit instance: what every component of it shares, above all its
// colours. The program keeps two for its whole run, the normal instance and the
// error instance (warnings and error reports look different); tests make their
// own and point them at any bitmap.
#pragma once

#include "ground/errors/result.h"

struct BITMAP;
struct FONT;
struct RGB;
struct GuiComponent;
struct GuiWindow;

// Palette indices, in the order of the settings keys' suffixes.
struct GuiColours {
    int controlsmedium = 0;    // face of controls and windows; the disabled stipple
    int controlslight = 0;     // left edge of a raised bevel
    int controlsdark = 0;      // right edge of a raised bevel
    int controlslightvery = 0; // top edge of a raised bevel
    int controlsdarkvery = 0;  // bottom edge of a raised bevel
    int dialogbodytext = 0;    // text of message windows and text buttons
    int titlebar = 0;
    int titlebartext = 0;
    int tooltipbackground = 0;
    int tooltipborder = 0;
    int tooltiptext = 0;
};

// What running a window as a dialog receives.
struct GuiDialogRun {
    GuiWindow* window = nullptr;
    void* userArgument = nullptr;
    int pageIndex = 0;
};

using GuiRunWindowCallback = ResultCode (*)(const GuiDialogRun& run);
using GuiWindowCallback = void (*)(GuiWindow* window);

struct GuiInstance {
    BITMAP* target = nullptr; // everything is drawn here: the current page
    int pageCount = 1;
    int pageIndex = 0; // selects the per-page background buffers
    GuiColours colours;
    FONT* font = nullptr;
    GuiRunWindowCallback runWindow = nullptr;
    GuiWindowCallback showWindow = nullptr; // on every page: save the background, draw
    GuiWindowCallback hideWindow = nullptr; // on every page: put the background back
    bool tooltipsEnabled = true;
    int tooltipDelay = 115; // ticks the pointer rests before a tooltip opens
    GuiComponent* dragSource = nullptr; // where a held pointer button went down
    int dragStartX = 0;
    int dragStartY = 0;
};

ResultCode guiCreateInstance(GuiInstance** out);
void guiDestroyInstance(GuiInstance* instance);

void guiSetTarget(GuiInstance* instance, BITMAP* target);
void guiSetPages(GuiInstance* instance, int pageCount, int pageIndex);
void guiSetColours(GuiInstance* instance, const GuiColours& colours);
void guiSetFont(GuiInstance* instance, FONT* font);

// The size everything is laid out in: the internal picture.
int guiScreenWidth();
int guiScreenHeight();

// A palette index as a colour of the screen's depth: the index itself in 8-bit
// colour, else the palette entry made into a colour (palette may be nullptr:
// the standard palette).
int guiColourIndexToColour(int index, const RGB* palette);
