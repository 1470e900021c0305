// The colour-remap map: row r recolours a picture by colour scheme r when it
// is drawn with draw_lit_sprite at level r (pipe colours, incubators,
// separators, colour cycling), and rows 251, 252 and 255 give the solid and
// translucent shadows drawn in translucent mode. The rules come from the
// COLOURRANGES settings.
#pragma once

#include <allegro.h>

// The palette index whose colour row `row` gives to colour c; -1 for row 255,
// whose colours are computed rather than taken from the palette.
int RemapRuleIndex(int row, int c);

// The colour-cycling rows 64-71: c moved k = row - 64 places within its block.
int CyclingColour(int c, int k);

// A palette component darkened by translucentshadowtranslucency / 256.
int TranslucentComponent(int component);

// Entry [r][c] is the palette index nearest to the colour rule r gives for c.
void BuildColourRemapMap(const RGB* palette, COLOR_MAP* map);

// With translucent shadows on, palette entries 248-254 become entries 240-246
// darkened, so that shadows drawn over them look right.
void ApplyShadowEntries(RGB* palette);

// The process's colour-remap map (the library's color_map once graphics is up).
COLOR_MAP* ColourRemapMap();

// A second map for drawing translucently at the given level (the construction
// set's carried object).
void BuildTranslucencyTable(const RGB* palette, int level);
COLOR_MAP* TranslucencyMap();
