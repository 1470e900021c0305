#pragma once

#include <allegro.h>

#include "tools/assetgen/lib/allegro_handles.h"

#include <filesystem>
#include <memory>
#include <string>

namespace assetgen::tilepreview {

// Allegro pieces shared by the tile previews: they draw from the built
// datafiles the way the game does, with the game's colour-remap map.

using assetgen::BitmapPtr;
using assetgen::DatafilePtr;
using assetgen::makeBitmap;

DatafilePtr loadDatafile(const std::filesystem::path& path, int bitmapsNeeded);
BITMAP* bitmapOf(DATAFILE* datafile, int object);

// What the previews draw with: the standard palette, the fonts and the
// board sheet of cpglobal.dat, and the game's colour-remap map built from
// that palette with the COLOURRANGES defaults.
struct PreviewKit {
    DatafilePtr global;
    const RGB* palette = nullptr;
    FONT* title = nullptr;
    FONT* label = nullptr;
    FONT* numbers = nullptr;
    BITMAP* boards = nullptr;
    COLOR_MAP remap{};
};
std::unique_ptr<PreviewKit> loadPreviewKit(const std::filesystem::path& globalDatafile);

// Fills a rectangle with the level's board pieces as square (0, 0) of a
// level would have them, at `scale` times the size.
void drawBoards(BITMAP* target, const PreviewKit& kit, int x, int y, int columns, int rows, int scale = 1);
// White text with a black shadow.
void label(BITMAP* target, FONT* f, const std::string& text, int x, int y);

// A picture the way the level drawing puts a layer down: row 0 plain
// (masked), any other row recoloured with draw_lit_sprite through the map.
void drawInScheme(BITMAP* target, BITMAP* picture, int row, int x, int y, const PreviewKit& kit);
// The same, magnified.
void drawInSchemeScaled(BITMAP* target, BITMAP* picture, int row, int x, int y, int scale, const PreviewKit& kit);
// An opaque copy recoloured through one row, as the tile loader makes the
// NOCI control pipes and the coloured keys.
void recolourInto(BITMAP* target, BITMAP* source, int row, bool opaque, const PreviewKit& kit);

void savePicture(BITMAP* bitmap, const PreviewKit& kit, const std::filesystem::path& path);

}  // namespace assetgen::tilepreview
