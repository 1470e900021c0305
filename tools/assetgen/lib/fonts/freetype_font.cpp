/*
 * Renders characters first..last one by one in FreeType's monochrome mode and copies each 1-bit
 * bitmap into a MonoGlyph placed on a shared baseline. Metrics arrive in 26.6 fixed point and are
 * turned into whole pixels with a shift by 6.
 */
#include "tools/assetgen/lib/fonts/freetype_font.h"

#include "tools/assetgen/lib/fonts/freetype_face.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace assetgen {

MonoFont rasteriseOutlineFont(const std::filesystem::path& fontFile, int pixelSize, std::uint32_t first,
                              std::uint32_t last)
{
    const FreeTypeFace face(fontFile, pixelSize);

    const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    // FreeType gives the descender as a negative value, so it is negated: an ascender of 12 and a
    // descender of -3 give glyphs 15 rows tall.
    const int descender = static_cast<int>(-(face->size->metrics.descender >> 6));
    const int height = ascender + descender;

    MonoFontRange range;
    range.first = first;
    for (std::uint32_t ch = first; ch <= last; ++ch) {
        if (FT_Load_Char(face.get(), ch, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0)
            throw std::runtime_error("cannot render character " + std::to_string(ch) + " of " + fontFile.string());
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        // Ink that starts left of the pen is moved right so that none is lost.
        const int left = std::max(0, static_cast<int>(slot->bitmap_left));
        // Adding 32, half of 64, rounds the advance to the nearest pixel: 450 gives (482 >> 6) =
        // 7.
        const int advance = static_cast<int>((slot->advance.x + 32) >> 6);
        const int width = std::max(advance, left + static_cast<int>(bm.width));
        MonoGlyph g(width, height);
        // bitmap_top counts rows above the baseline, so a top of 10 under an ascender of 12 starts
        // the ink at row 2; rows outside 0..height-1 are dropped below.
        const int top = ascender - slot->bitmap_top;
        for (unsigned row = 0; row < bm.rows; ++row) {
            const int y = top + static_cast<int>(row);
            if (y < 0 || y >= height) continue;
            const unsigned char* bits = bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch;
            for (unsigned col = 0; col < bm.width; ++col)
                if (bits[col / 8] & (0x80 >> (col % 8))) g.setInk(left + static_cast<int>(col), y);
        }
        range.glyphs.push_back(std::move(g));
    }
    return MonoFont{{range}};
}

}  // namespace assetgen
