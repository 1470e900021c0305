/*
 * Holds the shared display globals and the three font slots. Each font getter returns Allegro's
 * built-in `font` while its slot is empty.
 */
#include "platform/display/display_state.h"

#include <allegro.h>

BITMAP* DrawTarget = nullptr;
PresentationState Presentation;
int WindowScale = 1;

namespace {
FONT* gSecondFont = nullptr;
FONT* gMainFont = nullptr;
FONT* gNumberFont = nullptr;
} // namespace

FONT* SecondFont() { return gSecondFont ? gSecondFont : font; }
FONT* MainFont() { return gMainFont ? gMainFont : font; }
FONT* NumberFont() { return gNumberFont ? gNumberFont : font; }

void SetDisplayFonts(FONT* second, FONT* main, FONT* number)
{
    gSecondFont = second;
    gMainFont = main;
    gNumberFont = number;
}
