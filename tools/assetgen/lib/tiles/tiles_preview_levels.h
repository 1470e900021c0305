#pragma once

#include "tools/assetgen/lib/tiles/tiles_preview_squares.h"

namespace assetgen::tilepreview {

// Two small levels laid out by hand (taps, crossings at a corner, an
// interchange, nests, separators, a splitter, an exit...), drawn at 1x and
// 2x the way the game puts squares down, corner flags worked out as the
// level model sets them. Returns the height used; with a null target it
// only measures.
int drawTestLevels(BITMAP* target, int x, int y, const PreviewTiles& tiles);

}  // namespace assetgen::tilepreview
