// Choosing the screen mode and the way frames reach the screen from the
// settings and what the system offers. No library calls: tested as a table.
#pragma once

// The mode to ask the library for.
struct ScreenRequest {
    int card;          // GFX_AUTODETECT_FULLSCREEN, GFX_AUTODETECT_WINDOWED or GFX_AUTODETECT
    int width;
    int height;
    int virtualHeight; // 0, or twice the height to leave room for a second page
    int depth;
};

// The window size multiplier that applies: windowedmodesizemultiplier only
// when a window was asked for (iswindowed 1), never below 1.
int EffectiveMultiplier(int isWindowed, int multiplierSetting);

// desktopDepth: what the system reports (0 when it cannot tell).
int ChooseColourDepth(bool useDesktopDepth, int desktopDepth, unsigned depthSetting);

ScreenRequest ChooseScreenRequest(int isWindowed, int multiplier, int depth, bool pageFlipWanted);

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
