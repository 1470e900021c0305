#pragma once

#include "tools/assetgen/lib/palette_entries.h"

namespace assetgen::tilecolour {

// Palette blocks (8 shades each, light to dark) the tile pictures are drawn
// in. A part that changes colour with the tile type is drawn in the block
// the colour-remap rows take as their source (the COLOURRANGES defaults), so
// that the game's recolouring reaches it; everything else keeps its colours
// in every scheme.

constexpr int kSteel = 88;          // pipes: rows 1-3 pipe colours, 4-7 interchange kinds, 32-39 lit
constexpr int kKeyGreen = 96;       // egg colour 1: nests, incubators, counters, exits, keys (rows 8-12)
constexpr int kSpacewarp = 104;     // spacewarp set 1 (rows 14-17)
constexpr int kFowlGate = 72;       // two-output separator walls (rows 18-21)
constexpr int kEggGate = 152;
constexpr int kEggWallGreen = 96;   // five-output separator walls (rows 22-25)
constexpr int kEggWallRed = 16;
constexpr int kEggWallBlue = 48;
constexpr int kEggWallYellow = 56;
constexpr int kSplitterBody = 32;   // splitter and uncoloured-nest rule (rows 26-28)
constexpr int kSplitterArrow = 56;  // splitter arrow (row 30 lights it)
constexpr int kNestNeutral = 64;    // the uncoloured nest's own sky blue

// Blocks that no row of the tile they are drawn on recolours, for parts
// that keep their colour.
constexpr int kGreyLight = 128;  // with kGreyDark one 16-step ramp
constexpr int kGreyDark = 136;
constexpr int kPeach = 224;
constexpr int kKhaki = 232;
constexpr int kCream = 160;
constexpr int kOrange = 168;

constexpr int kOrangeBright = 8;

}  // namespace assetgen::tilecolour
