/*
 * Turns a line of text into a coverage mask with FreeType and paints it into a canvas as material
 * and tone. renderText lays the glyphs onto an oversized float sheet, with kerning and extra
 * letter spacing, and then crops the sheet to the pixels whose coverage is at least one half.
 * renderTextToFit calls it at smaller and smaller sizes until the result fits a box.
 * paintLettering grows the mask into a padded ring and paints in three passes: the shadow, then
 * the outline, then the letters, so each later pass covers the one before.
 */
#include "tools/assetgen/lib/front/front_lettering.h"

#include "tools/assetgen/lib/fonts/freetype_face.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace assetgen {

namespace {

// A pixel set in the mask, and the pixels within `radius` of one.
std::vector<bool> grown(const TextMask& mask, int radius, int pad)
{
    // The grid is padded by pad on every side so that a ring of that radius fits around the ink;
    // positions outside the mask read as no ink through TextMask::at.
    const int w = mask.width + 2 * pad, h = mask.height + 2 * pad;
    std::vector<bool> out(static_cast<std::size_t>(w) * h, false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool hit = false;
            // A disc test with a small allowance of radius/2. For radius 1 the limit is 1, so only
            // the centre and its four direct neighbours count. For radius 2 the limit is 5, so
            // offsets such as (2,1) count too. The loops stop at the first hit.
            for (int dy = -radius; dy <= radius && !hit; ++dy)
                for (int dx = -radius; dx <= radius && !hit; ++dx)
                    if (dx * dx + dy * dy <= radius * radius + radius / 2 && mask.ink(x - pad + dx, y - pad + dy))
                        hit = true;
            out[static_cast<std::size_t>(y) * w + x] = hit;
        }
    return out;
}

}  // namespace

TextMask renderText(const std::filesystem::path& fontFile, int pixelSize, const std::string& text, int letterSpacing)
{
    const FreeTypeFace face(fontFile, pixelSize);

    // Lay the glyphs out on a generous sheet, then trim it to the ink.
    const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    // The sheet is twice the pixel size high. Each character gets pixelSize + spacing + 2 columns.
    // For example, "PLAY" at 20 px with spacing 1 gives 4*23+8 = 100 by 44. Glyph pixels that land
    // outside the sheet are dropped below.
    const int sheetH = pixelSize * 2 + 4;
    const int sheetW = static_cast<int>(text.size()) * (pixelSize + letterSpacing + 2) + 8;
    std::vector<float> sheet(static_cast<std::size_t>(sheetW) * sheetH, 0.0f);
    // The pen starts 4 pixels in, which leaves room for glyphs whose bitmap_left is negative.
    int pen = 4;
    FT_UInt previous = 0;
    for (const char ch : text) {
        const FT_UInt glyph = FT_Get_Char_Index(face.get(), static_cast<unsigned char>(ch));
        // Kerning applies only when both this glyph and the previous one were found and the face
        // has kerning. The value is 26.6 fixed point, so the shift by 6 keeps whole pixels.
        if (previous && glyph && FT_HAS_KERNING(face.get())) {
            FT_Vector kern;
            FT_Get_Kerning(face.get(), previous, glyph, FT_KERNING_DEFAULT, &kern);
            pen += static_cast<int>(kern.x >> 6);
        }
        if (FT_Load_Glyph(face.get(), glyph, FT_LOAD_RENDER) != 0)
            throw std::runtime_error(std::string("cannot render '") + ch + "'");
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        // The baseline sits at row 2 + ascender; bitmap_top is the glyph's height above the
        // baseline.
        const int top = 2 + ascender - slot->bitmap_top;
        for (unsigned row = 0; row < bm.rows; ++row)
            for (unsigned col = 0; col < bm.width; ++col) {
                const int x = pen + slot->bitmap_left + static_cast<int>(col), y = top + static_cast<int>(row);
                if (x < 0 || y < 0 || x >= sheetW || y >= sheetH) continue;
                float& v = sheet[static_cast<std::size_t>(y) * sheetW + x];
                // Taking the maximum keeps the ink where glyphs overlap. Bytes are scaled to 0..1,
                // and pitch gives the row stride of the FreeType buffer.
                v = std::max(v, bm.buffer[static_cast<std::ptrdiff_t>(row) * bm.pitch + col] / 255.0f);
            }
        // Adding 32 (half of 64) before the shift rounds the 26.6 advance to the nearest pixel.
        pen += static_cast<int>((slot->advance.x + 32) >> 6) + letterSpacing;
        previous = glyph;
    }
    // The ink box uses the same 0.5 threshold as TextMask::ink, so every edge row and column of
    // the result has at least one inked pixel.
    int x0 = sheetW, y0 = sheetH, x1 = -1, y1 = -1;
    for (int y = 0; y < sheetH; ++y)
        for (int x = 0; x < sheetW; ++x)
            if (sheet[static_cast<std::size_t>(y) * sheetW + x] >= 0.5f)
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    TextMask mask;
    // With no inked pixel (empty text or only spaces), the result is a 0 by 0 mask with no
    // coverage.
    if (x1 < 0) return mask;
    mask.width = x1 - x0 + 1;
    mask.height = y1 - y0 + 1;
    mask.coverage.resize(static_cast<std::size_t>(mask.width) * mask.height);
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            mask.coverage[static_cast<std::size_t>(y) * mask.width + x] =
                sheet[static_cast<std::size_t>(y + y0) * sheetW + x + x0];
    return mask;
}

TextMask renderTextToFit(const std::filesystem::path& fontFile, int maxPixelSize, const std::string& text, int width,
                         int height, int letterSpacing)
{
    // Each size is rendered in full. Below 6 px the search gives up and throws.
    for (int size = maxPixelSize; size >= 6; --size) {
        TextMask m = renderText(fontFile, size, text, letterSpacing);
        if (m.width <= width && m.height <= height) return m;
    }
    throw std::runtime_error("'" + text + "' does not fit " + std::to_string(width) + "x" + std::to_string(height));
}

void paintLettering(Canvas& c, const TextMask& mask, int x, int y, const LetterStyle& style)
{
    const int pad = style.outline;
    // The pad equals the outline width, so the grown ring fits in the padded grid. With outline 0,
    // the grown shape is just the ink.
    const std::vector<bool> outline = grown(mask, style.outline, pad);
    const int w = mask.width + 2 * pad;
    const int h = mask.height + 2 * pad;
    auto around = [&](int ox, int oy) { return outline[static_cast<std::size_t>(oy) * w + ox]; };
    // The shadow takes the grown shape, letters plus outline, moved by the shadow offset.
    if (style.shadowMaterial != Material::None)
        for (int oy = 0; oy < h; ++oy)
            for (int ox = 0; ox < w; ++ox)
                if (around(ox, oy))
                    c.put(x - pad + ox + style.shadowX, y - pad + oy + style.shadowY, style.shadowMaterial,
                          style.shadowTone);
    if (style.outline > 0)
        for (int oy = 0; oy < h; ++oy)
            for (int ox = 0; ox < w; ++ox)
                if (around(ox, oy)) c.put(x - pad + ox, y - pad + oy, style.outlineMaterial, style.outlineTone);
    for (int my = 0; my < mask.height; ++my)
        for (int mx = 0; mx < mask.width; ++mx)
            if (mask.ink(mx, my))
                c.put(x + mx, y + my, style.face, style.tone(mask.height > 1 ? my / (mask.height - 1.0) : 0.5));
}

}  // namespace assetgen
