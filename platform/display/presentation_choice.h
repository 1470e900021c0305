// Choosing the screen mode and the way frames reach the screen from the
// settings and what the system offers. No library calls: tested as a table.
#pragma once

#include "ground/errors/result.h"

// The mode to ask the library for.
struct ScreenRequest {
    int card;          // GFX_AUTODETECT_FULLSCREEN, GFX_AUTODETECT_WINDOWED or GFX_AUTODETECT
    int width;
    int height;
    int virtualHeight; // 0, or twice the height to leave room for a second page
    int depth;
};

// A larger multiplier would overflow the window's size (640 wide, twice 480
// high with a second page) in an int.
constexpr int kMaxWindowMultiplier = 0x7FFFFFFF / (2 * 640);

// The window size multiplier that applies: windowedmodesizemultiplier only
// when a window was asked for (iswindowed 1), never below 1; one that would
// overflow counts as the built-in 1.
int EffectiveMultiplier(int isWindowed, int multiplierSetting);

// desktopDepth: what the system reports (0 when it cannot tell).
int ChooseColourDepth(bool useDesktopDepth, int desktopDepth, unsigned depthSetting);
// 8, 15, 16, 24 or 32: the depths the library draws in.
bool UsableColourDepth(int depth);

// Why the screen mode could not be set, naming the setting that asked for
// it: ERR_GRAPHICS_DEPTH for a depth from gfxcolourdepthtouse that is not
// usable, ERR_GRAPHICS_MULTIPLIER for a window made larger by
// windowedmodesizemultiplier, ERR_GRAPHICS_DEPTH for any other depth than 8
// from the setting, else ERR_GRAPHICS.
ResultCode ScreenModeFailure(int multiplier, int depth, bool depthFromSetting);

ScreenRequest ChooseScreenRequest(int isWindowed, int multiplier, int depth, bool pageFlipWanted);

// Whether the library can be asked for the mode at all: no side beyond what
// X11 allows (32767), and the pages' bytes countable in an int, as the
// library counts them. A window of 100 times 640x480 is not: the library
// would ask for a negative amount of memory.
bool ScreenRequestFits(const ScreenRequest& request);

struct PresentationChoice {
    bool doubleBuffer;
    bool pageFlip;
    bool stretch;
    int windowScale;
};

// windowedDriver: the mode that was set runs in a window. Page flipping may
// still fall back later if the pages cannot be made.
PresentationChoice ChoosePresentation(bool doubleBufferSetting, bool pageFlipSetting, bool windowedDriver,
                                      int multiplier, int screenDepth);
