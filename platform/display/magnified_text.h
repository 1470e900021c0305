// Text in the second font magnified by 16.16 factors, one character at a
// time through a scratch bitmap (credits, group-finished screen, game clock).
#pragma once

#include <allegro.h>

#include "ground/errors/result.h"

// The scratch bitmap is sized for the second font, so this follows any change
// of it. Without a call, drawing makes one on first use.
ResultCode InitMagnifiedText();
void ShutdownMagnifiedText();

// background -1: transparent.
void DrawMagnifiedText(BITMAP* target, const char* text, int x, int y, fixed scaleX, fixed scaleY, int colour,
                       int background);
// Each character outlined: eight copies in the outline colour around it.
void DrawOutlinedMagnifiedText(BITMAP* target, const char* text, int x, int y, fixed scaleX, fixed scaleY,
                               int colour, int outline);
