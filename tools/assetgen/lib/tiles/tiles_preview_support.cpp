/*
 * Loads the datafiles the tile previews draw from, checks that they hold enough objects, and draws
 * and saves pictures the way the level drawing does. loadPreviewKit must run first. It fills the
 * PreviewKit whose palette, fonts, board sheet and colour-remap map every drawing helper then
 * reads, and the kit owns the global datafile those pointers point into. Colour rows pass through
 * the kit's remap map in one of two ways: the map is swapped into Allegro's global color_map for
 * draw_lit_sprite, or it is indexed directly pixel by pixel.
 */
#include "tools/assetgen/lib/tiles/tiles_preview_support.h"

#include <stdexcept>

#include "platform/display/colour_remap.h"
#include "ground/settings/settings.h"
#include "tools/assetgen/lib/global_datafile.h"
#include "tools/assetgen/lib/png_writer.h"
#include "tools/assetgen/lib/palette_entries.h"

namespace assetgen::tilepreview {

namespace {


}  // namespace

// Throws rather than returning null, so callers need no check of their own. A file with fewer than
// bitmapsNeeded objects fails at its DAT_END entry, which is not DAT_BITMAP, before anything past
// it is read.
DatafilePtr loadDatafile(const std::filesystem::path& path, int bitmapsNeeded)
{
    DatafilePtr data(load_datafile(path.c_str()));
    if (!data) throw std::runtime_error("cannot load " + path.string());
    for (int i = 0; i < bitmapsNeeded; ++i)
        if (data.get()[i].type != DAT_BITMAP)
            throw std::runtime_error(path.string() + ": object " + std::to_string(i) + " is no bitmap");
    return data;
}


// Does no bounds or type check, so callers keep object within the bitmaps loadDatafile has already
// checked.
BITMAP* bitmapOf(DATAFILE* datafile, int object) { return static_cast<BITMAP*>(datafile[object].dat); }

std::unique_ptr<PreviewKit> loadPreviewKit(const std::filesystem::path& globalDatafile)
{
    auto kit = std::make_unique<PreviewKit>();
    kit->global.reset(load_datafile(globalDatafile.c_str()));
    if (!kit->global) throw std::runtime_error("cannot load " + globalDatafile.string());
    DATAFILE* d = kit->global.get();
    // The loop throws at the first DAT_END among the first kGlobalObjectCount entries, so a short
    // file never has its end marker read as a palette, font or bitmap below.
    for (int i = 0; i < kGlobalObjectCount; ++i)
        if (d[i].type == DAT_END) throw std::runtime_error(globalDatafile.string() + " has too few objects");
    kit->palette = static_cast<const RGB*>(d[kGlobalPalette].dat);
    kit->title = static_cast<FONT*>(d[kGlobalMainFont].dat);
    kit->label = static_cast<FONT*>(d[kGlobalSecondFont].dat);
    kit->numbers = static_cast<FONT*>(d[kGlobalNumberFont].dat);
    kit->boards = static_cast<BITMAP*>(d[kGlobalBoards].dat);
    // Settings are reset before the remap map is built, so the map follows the default settings
    // whatever state they were left in.
    ResetSettingsToDefaults();
    BuildColourRemapMap(kit->palette, &kit->remap);
    return kit;
}

// Picks sheet pieces the way a level does. Even columns take the sheet's left half and odd ones
// its right half. Each pair of columns starts five rows further down the 16-row sheet, beginning
// at row 9. Example: row 0, column 3 gives sheetRow (0 + 9 + 5) % 16 = 14 and source x 32.
void drawBoards(BITMAP* target, const PreviewKit& kit, int x, int y, int columns, int rows, int scale)
{
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const int sheetRow = (row + 9 + (column / 2) * 5) % 16;
            stretch_blit(kit.boards, target, (column % 2) * 32, sheetRow * 32, 32, 32, x + column * 32 * scale,
                         y + row * 32 * scale, 32 * scale, 32 * scale);
        }
}

void label(BITMAP* target, FONT* f, const std::string& text, int x, int y)
{
    // The shadow goes down first, one pixel right and below, so the white text covers it where
    // they overlap; a background of -1 leaves what is underneath showing.
    textout_ex(target, f, text.c_str(), x + 1, y + 1, kBlack, -1);
    textout_ex(target, f, text.c_str(), x, y, kWhite, -1);
}

void drawInScheme(BITMAP* target, BITMAP* picture, int row, int x, int y, const PreviewKit& kit)
{
    if (row == 0) {
        masked_blit(picture, target, 0, 0, x, y, picture->w, picture->h);
        return;
    }
    // draw_lit_sprite reads Allegro's global color_map, so the kit's map is swapped in for this
    // one call and the caller's map is put back afterwards.
    COLOR_MAP* saved = color_map;
    color_map = const_cast<COLOR_MAP*>(&kit.remap);
    draw_lit_sprite(target, picture, x, y, row);
    color_map = saved;
}

void drawInSchemeScaled(BITMAP* target, BITMAP* picture, int row, int x, int y, int scale, const PreviewKit& kit)
{
    // The picture goes into a private copy first, because the recolouring draw cannot also
    // stretch. The copy starts at colour 0, which masked_stretch_blit skips, so only the picture's
    // own pixels reach the target.
    BitmapPtr copy = makeBitmap(picture->w, picture->h, 0);
    drawInScheme(copy.get(), picture, row, 0, 0, kit);
    masked_stretch_blit(copy.get(), target, 0, 0, picture->w, picture->h, x, y, picture->w * scale,
                        picture->h * scale);
}

void recolourInto(BITMAP* target, BITMAP* source, int row, bool opaque, const PreviewKit& kit)
{
    // Works only over the overlap of the two bitmaps. With opaque false, colour 0 pixels leave the
    // target untouched; with it true, they are written too and recoloured like any other pixel.
    // Row 0 copies indices unchanged.
    for (int y = 0; y < source->h && y < target->h; ++y)
        for (int x = 0; x < source->w && x < target->w; ++x) {
            const int pixel = getpixel(source, x, y);
            if (!opaque && pixel == 0) continue;
            putpixel(target, x, y, row != 0 ? kit.remap.data[row][pixel] : pixel);
        }
}

// Copies the bitmap's indices and the kit palette's components unchanged into an indexed PNG. The
// output's directories are created first, so a fresh path can be written.
void savePicture(BITMAP* bitmap, const PreviewKit& kit, const std::filesystem::path& path)
{
    IndexedImage image(bitmap->w, bitmap->h);
    for (int y = 0; y < bitmap->h; ++y)
        for (int x = 0; x < bitmap->w; ++x) image.set(x, y, static_cast<std::uint8_t>(getpixel(bitmap, x, y)));
    Palette p{};
    for (int i = 0; i < 256; ++i)
        p[static_cast<std::size_t>(i)] = Rgb6{static_cast<std::uint8_t>(kit.palette[i].r),
                                              static_cast<std::uint8_t>(kit.palette[i].g),
                                              static_cast<std::uint8_t>(kit.palette[i].b)};
    std::filesystem::create_directories(path.parent_path());
    writeIndexedPng(path, image, p);
}

}  // namespace assetgen::tilepreview
