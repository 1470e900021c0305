/*
 * Draws text in the second font at 16.16 fixed-point magnification. Each character is rendered
 * alone into a scratch bitmap, stretched onto the target, and x advances by its scaled width. The
 * scratch bitmap is a square as large as the font's height or its widest glyph. It is rebuilt
 * whenever SecondFont returns a different font from the one it was sized for. GlyphReader decodes
 * the text one character at a time in the library's current encoding and computes each scaled
 * size. Space characters are never rendered; they are only filled or skipped.
 */
#include "platform/display/magnified_text.h"

#include <algorithm>
#include <cstdint>

#include "platform/display/display_state.h"

namespace {

BITMAP* gScratch = nullptr;
FONT* gScratchFont = nullptr;

int IntegerPartOfProduct(fixed scale, int length)
{
    // The 64-bit product avoids overflow, and shifting by 16 drops the fraction. Scale 0x18000
    // (1.5) on a 10-pixel glyph gives 15; scale 0x8000 (0.5) on 3 pixels gives 1.
    return static_cast<int>((static_cast<std::int64_t>(scale) * length) >> 16);
}

// Wide enough for the widest glyph as well: a square of the font's height
// alone would cut off characters wider than they are high.
int ScratchSide(FONT* f)
{
    int side = text_height(f);
    char glyph[8];
    for (int c = 32; c < 256; ++c) {
        // Builds a one-character string: usetc returns the bytes it wrote, and the terminator is
        // written right after them. Codes 32 to 255 are measured.
        usetc(glyph + usetc(glyph, c), 0);
        side = std::max(side, text_length(f, glyph));
    }
    return side;
}

bool EnsureScratch()
{
    // Also rebuilds when the second font has changed since the scratch bitmap was sized, for
    // example after SetDisplayFonts.
    if (gScratch && gScratchFont == SecondFont()) return true;
    return InitMagnifiedText() == RESULT_OK;
}

struct Glyph {
    char text[8];
    int code;
    int width;  // in the font
    int scaledWidth;
    int scaledHeight;
};

// Steps through text one character at a time.
class GlyphReader {
public:
    // A null text reads as empty, so the first Next returns false.
    GlyphReader(const char* text, fixed scaleX, fixed scaleY) : rest_(text ? text : ""), scaleX_(scaleX), scaleY_(scaleY) {}
    bool Next(Glyph& glyph)
    {
        glyph.code = ugetxc(&rest_);
        if (glyph.code == 0) return false;
        usetc(glyph.text + usetc(glyph.text, glyph.code), 0);
        glyph.width = text_length(SecondFont(), glyph.text);
        glyph.scaledWidth = IntegerPartOfProduct(scaleX_, glyph.width);
        glyph.scaledHeight = IntegerPartOfProduct(scaleY_, text_height(SecondFont()));
        return true;
    }

private:
    const char* rest_;
    fixed scaleX_;
    fixed scaleY_;
};

void RenderGlyph(const Glyph& glyph, int colour, int background)
{
    // Clearing to the mask colour lets masked stretching skip every pixel the glyph did not paint.
    clear_to_color(gScratch, bitmap_mask_color(gScratch));
    textout_ex(gScratch, SecondFont(), glyph.text, 0, 0, colour, background);
}

void StretchGlyph(BITMAP* target, const Glyph& glyph, int x, int y, bool masked)
{
    const int h = text_height(SecondFont());
    // A scale that rounds a glyph down to zero pixels draws nothing; x then advances by 0.
    if (glyph.scaledWidth <= 0 || glyph.scaledHeight <= 0 || glyph.width <= 0) return;
    if (masked)
        masked_stretch_blit(gScratch, target, 0, 0, glyph.width, h, x, y, glyph.scaledWidth, glyph.scaledHeight);
    else
        stretch_blit(gScratch, target, 0, 0, glyph.width, h, x, y, glyph.scaledWidth, glyph.scaledHeight);
}

} // namespace

ResultCode InitMagnifiedText()
{
    // Frees any earlier scratch bitmap first. After a failed creation both pointers are null, so
    // the next draw tries again through EnsureScratch.
    ShutdownMagnifiedText();
    FONT* f = SecondFont();
    const int side = ScratchSide(f);
    gScratch = create_bitmap_ex(8, side, side);
    if (!gScratch) return ERR_GENERAL;
    gScratchFont = f;
    return RESULT_OK;
}

void ShutdownMagnifiedText()
{
    if (gScratch) destroy_bitmap(gScratch);
    gScratch = nullptr;
    gScratchFont = nullptr;
}

void DrawMagnifiedText(BITMAP* target, const char* text, int x, int y, fixed scaleX, fixed scaleY, int colour,
                       int background)
{
    if (!target || !EnsureScratch()) return;
    GlyphReader reader(text, scaleX, scaleY);
    Glyph glyph;
    while (reader.Next(glyph)) {
        // A space paints its scaled cell only when a background colour is given; transparent text
        // just moves past it.
        if (uisspace(glyph.code)) {
            if (background != -1)
                rectfill(target, x, y, x + glyph.scaledWidth - 1, y + glyph.scaledHeight - 1, background);
        } else {
            RenderGlyph(glyph, colour, background);
            // Masked copying is used only for a transparent background. With a background colour
            // the whole glyph cell, background included, is copied.
            StretchGlyph(target, glyph, x, y, background == -1);
        }
        x += glyph.scaledWidth;
    }
}

void DrawOutlinedMagnifiedText(BITMAP* target, const char* text, int x, int y, fixed scaleX, fixed scaleY,
                               int colour, int outline)
{
    if (!target || !EnsureScratch()) return;
    // The eight offsets surround (1,1) at a distance of one pixel, and the glyph itself is drawn
    // last at (1,1). The outline therefore extends one pixel beyond the glyph on each side, and
    // the text sits one pixel right of and below (x, y).
    static constexpr int kOutlineOffsets[8][2] = {{0, 1}, {2, 1}, {1, 0}, {1, 2}, {0, 0}, {2, 0}, {0, 2}, {2, 2}};
    GlyphReader reader(text, scaleX, scaleY);
    Glyph glyph;
    while (reader.Next(glyph)) {
        if (!uisspace(glyph.code)) {
            RenderGlyph(glyph, outline, -1);
            for (const auto& offset : kOutlineOffsets) StretchGlyph(target, glyph, x + offset[0], y + offset[1], true);
            RenderGlyph(glyph, colour, -1);
            StretchGlyph(target, glyph, x + 1, y + 1, true);
        }
        x += glyph.scaledWidth;
    }
}
