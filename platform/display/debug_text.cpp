/*
 * Draws debug text one line below another into DrawTarget, from a cursor kept in two file statics.
 * The cursor moves down one font height per printed line or DebugNewLine.
 */
#include "platform/display/debug_text.h"

#include <allegro.h>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/display/display_state.h"
#include "ground/settings/settings.h"

namespace {
int gX = 0;
int gY = 0;
} // namespace

int DebugPrintf(const char* format, ...)
{
    char line[512];
    va_list arguments;
    va_start(arguments, format);
    // Output longer than 511 characters is cut off.
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    // Without a DrawTarget nothing is drawn, but the cursor still moves and the length is still
    // returned. The -1 background leaves the area behind the text as it was.
    if (DrawTarget) textout_ex(DrawTarget, font, line, gX, gY, settings::purple, -1);
    gY += text_height(font);
    return static_cast<int>(std::strlen(line));
}

void DebugNewLine() { gY += text_height(font); }
void SetDebugX(int x) { gX = x; }
void SetDebugY(int y) { gY = y; }
int DebugX() { return gX; }
int DebugY() { return gY; }
