// The program's three palettes and when they reach the screen. A palette is
// scheduled while a frame is drawn and set when that frame is shown, so the
// colours change together with the picture that needs them.
#pragma once

#include <allegro.h>

enum PaletteId { PaletteNone = 0, PaletteStandard = 1, PaletteFrontFirst = 2, PaletteFrontSecond = 3 };

// The owner of a palette hands it over here (nullptr withdraws it). The data
// is copied.
void SetPaletteData(int id, const RGB* palette);
// The palette's data, or nullptr when nobody has handed it over.
const RGB* PaletteData(int id);

void SchedulePalette(int id);
int ScheduledPalette();
int CurrentPalette();
// Sets the palette now and makes it current.
void ApplyPalette(int id);
// Called by the presenter whenever a frame reaches the screen.
void AdvancePaletteCountdown();
// Back to nothing set and nothing scheduled (graphics shutdown, tests).
void ResetPalettes();
