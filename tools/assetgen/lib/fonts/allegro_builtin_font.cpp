/*
 * Copies Allegro's global `font` into a single MonoFont range by drawing each character in colour
 * 1 on a scratch 8-bit bitmap cleared to 0 and reading back which pixels are 1.
 */
#include "tools/assetgen/lib/fonts/allegro_builtin_font.h"

#include <allegro.h>

#include <stdexcept>

namespace assetgen {

MonoFont copyAllegroBuiltinFont(std::uint32_t first, std::uint32_t last)
{
    // `font` still points at the built-in font: nothing here replaces it.
    FONT* builtin = font;
    const int height = text_height(builtin);
    MonoFontRange range;
    range.first = first;
    for (std::uint32_t ch = first; ch <= last; ++ch) {
        char text[8] = {};
        // The buffer is zeroed first, so after usetc writes one character in the current text
        // encoding, the string stays terminated.
        usetc(text, static_cast<int>(ch));
        const int width = text_length(builtin, text);
        // A zero-width character still gets a one-pixel bitmap; its glyph then has width 0 and no
        // pixels.
        BITMAP* bmp = create_bitmap_ex(8, width > 0 ? width : 1, height);
        if (!bmp) throw std::runtime_error("cannot create a bitmap");
        clear_to_color(bmp, 0);
        textout_ex(bmp, builtin, text, 0, 0, 1, 0);
        MonoGlyph g(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) g.setInk(x, y, getpixel(bmp, x, y) == 1);
        destroy_bitmap(bmp);
        range.glyphs.push_back(std::move(g));
    }
    return MonoFont{{range}};
}

}  // namespace assetgen
