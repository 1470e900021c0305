// What every drawing part reads about the display: the fixed internal picture,
// the bitmap to draw into, how frames reach the screen, and the fonts.
#pragma once

#include <cstdint>

struct BITMAP;
struct FONT;

// The whole program draws into one 640x480 8-bit picture, whatever the screen.
constexpr int InternalWidth = 640;
constexpr int InternalHeight = 480;
constexpr int InternalDepth = 8;

// The bitmap all drawing goes to; the presenter moves it between pages.
extern BITMAP* DrawTarget;

// How frames reach the screen (fixed for the run once graphics is up).
struct PresentationState {
    bool doubleBuffer = false;
    bool pageFlip = false;
    bool stretch = false;
    bool dirtyCellsOn = true;
    bool hardwareCursor = false; // the system's own pointer is shown
};
extern PresentationState Presentation;

// The window is this many times the internal picture; pointer coordinates are
// divided by it. Always at least 1.
extern int WindowScale;

// Fonts taken over from the global datafile. Until then (and in tests) each is
// Allegro's built-in font.
FONT* SecondFont(); // construction set, magnified texts
FONT* MainFont();   // also the library's default font
FONT* NumberFont(); // status panel digits
// nullptr puts a font back to the built-in one.
void SetDisplayFonts(FONT* second, FONT* main, FONT* number);
