// The gallery drawn with the game's palette and font, written as a PNG:
// to $COOPLA_GUI_GALLERY_PNG when it is set (docs/gui.png), else to a
// temporary file.
#include <allegro.h>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <png.h>
#include <string>
#include <vector>

#include "ground/settings/settings.h"
#include "screens/gui/gallery/gui_gallery.h"
#include "screens/gui/gui.h"
#include "tests/support/temp_dir.h"

namespace {

// An 8-bit palette PNG, the same bytes for the same picture.
bool WritePalettePng(const std::string& path, BITMAP* picture, const RGB* palette)
{
    // Binary mode writes the PNG bytes unchanged; every failure after this returns false only
    // after freeing what was made.
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by longjmp back to this setjmp, so a failure in any later png_ call
    // also lands here, frees the write structs and closes the file.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    // One 8-bit palette index per pixel and no interlacing, with width and height taken straight
    // from the bitmap.
    png_set_IHDR(png, info, picture->w, picture->h, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> colours(256);
    // All 256 entries are written, so any index in the bitmap has a colour; channels go from 0..63
    // to 0..255, e.g. 63 becomes 255 and 32 becomes 129 (8160 / 63 truncated).
    for (int i = 0; i < 256; ++i) {
        // 6-bit entries to 8 bits.
        colours[i] = {static_cast<png_byte>(palette[i].r * 255 / 63), static_cast<png_byte>(palette[i].g * 255 / 63),
                      static_cast<png_byte>(palette[i].b * 255 / 63)};
    }
    png_set_PLTE(png, info, colours.data(), 256);
    png_write_info(png, info);
    std::vector<png_byte> row(picture->w);
    for (int y = 0; y < picture->h; ++y) {
        // getpixel on this 8-bit bitmap returns the palette index, which is stored as the row
        // byte.
        for (int x = 0; x < picture->w; ++x) row[x] = static_cast<png_byte>(getpixel(picture, x, y));
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // A failing fclose, which can happen when buffered bytes are flushed, also makes the write
    // count as failed.
    return std::fclose(file) == 0;
}

GuiColours Scheme(GuiSchemeId id)
{
    // Takes the scheme's row of the settings colour table; its first eleven entries fill
    // GuiColours in member order.
    const std::int32_t* c = settings::guicolourschemes[id];
    return GuiColours{c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10]};
}

TEST(GuiGallery, DrawsEveryControlForBothInstances)
{
    DATAFILE* global = load_datafile(COOPLA_GUI_GLOBAL_DATAFILE);
    // The test needs the game's datafile for its palette (entry 0) and font (entry 2), and is
    // skipped when the file cannot be loaded.
    if (!global) GTEST_SKIP() << "no " << COOPLA_GUI_GLOBAL_DATAFILE;
    ResetSettingsToDefaults();
    GuiInstance* normal = nullptr;
    GuiInstance* error = nullptr;
    ASSERT_EQ(guiCreateInstance(&normal), RESULT_OK);
    ASSERT_EQ(guiCreateInstance(&error), RESULT_OK);
    guiSetColours(normal, Scheme(GuiSchemeGame));
    guiSetColours(error, Scheme(GuiSchemeErrorGame));
    FONT* mainFont = static_cast<FONT*>(global[2].dat);
    guiSetFont(normal, mainFont);
    guiSetFont(error, mainFont);
    BITMAP* picture = create_bitmap_ex(8, 640, 480);

    ASSERT_EQ(guiDrawGallery(picture, normal, error), RESULT_OK);
    EXPECT_EQ(normal->target, nullptr) << "the instances are left as they were";

    // Both halves show their instance's face colour, tooltips and title bars.
    int counts[2][3] = {};
    // Each half of the 640-wide picture is scanned for its own instance's colours, x 0..318 or
    // 320..638. More than 200 pixels of each colour shows that half was drawn with that instance.
    for (int half = 0; half < 2; ++half) {
        const GuiInstance* instance = half ? error : normal;
        for (int y = 0; y < 480; ++y)
            for (int x = half * 320; x < half * 320 + 319; ++x) {
                const int c = getpixel(picture, x, y);
                counts[half][0] += c == instance->colours.controlsmedium;
                counts[half][1] += c == instance->colours.tooltipbackground;
                counts[half][2] += c == instance->colours.titlebar;
            }
        for (int kind = 0; kind < 3; ++kind) EXPECT_GT(counts[half][kind], 200) << half << "/" << kind;
    }

    TempDir scratch;
    const char* wanted = std::getenv("COOPLA_GUI_GALLERY_PNG");
    // An empty variable counts as unset, so the file then goes into the scratch directory.
    const std::string path = wanted && *wanted ? wanted : scratch.File("gui.png");
    EXPECT_TRUE(WritePalettePng(path, picture, static_cast<const RGB*>(global[0].dat))) << path;
    const std::vector<unsigned char> bytes = ReadBytes(path);
    ASSERT_GE(bytes.size(), 8u);
    // Only the eight-byte PNG signature is checked, not the picture inside.
    EXPECT_EQ(png_sig_cmp(bytes.data(), 0, 8), 0);

    destroy_bitmap(picture);
    guiDestroyInstance(normal);
    guiDestroyInstance(error);
    unload_datafile(global);
}

} // namespace
