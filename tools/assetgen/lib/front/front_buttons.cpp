/*
 * Paints an image button from a ButtonSpec in three looks and stacks them into one strip.
 * drawPlaque paints a rounded, bevelled plaque with a one-pixel outline rim and a centred label.
 * drawButtonLook places that plaque on a transparent canvas lookHeight high, with its top at
 * plaqueTop. drawButtonStrip stacks the normal, hover and pressed looks one lookHeight apart. The
 * pressed look reverses the bevel, drops the glint and moves the label one pixel right and down.
 */
#include "tools/assetgen/lib/front/front_buttons.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// cx and cy are how far the pixel reaches into a corner square of side r; along the straight edges
// they are zero, so the test passes. Example with w=20 and r=5: x=0 gives cx=5, x=19 gives
// 19-14=5, and x=10 gives 0. A pixel one step outside, such as x=-1, gives cx=6, so a straight
// edge fails the test.
bool insideRounded(int x, int y, int w, int h, int r)
{
    const int cx = x < r ? r - x : x >= w - r ? x - (w - r - 1) : 0;
    const int cy = y < r ? r - y : y >= h - r ? y - (h - r - 1) : 0;
    return cx * cx + cy * cy <= r * r;
}

// The painted plaque of one look, as wide as the strip and plaqueHeight high.
Canvas drawPlaque(const ButtonSpec& spec, const FontFiles& fonts, ButtonLook look)
{
    const int w = spec.width, h = spec.plaqueHeight;
    Canvas c(w, h);
    const bool pressed = look == ButtonLook::Pressed;
    const double lift = look == ButtonLook::Hover ? 0.12 : pressed ? -0.1 : 0.0;
    const int r = 5;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!insideRounded(x, y, w, h, r)) continue;
            // A rim pixel is an inside pixel with a 4-neighbour outside, so the outline is one
            // pixel thick and follows the rounded corners.
            const bool rim = !insideRounded(x - 1, y, w, h, r) || !insideRounded(x + 1, y, w, h, r) ||
                             !insideRounded(x, y - 1, w, h, r) || !insideRounded(x, y + 1, w, h, r);
            if (rim) {
                c.put(x, y, Material::Outline, 0);
                continue;
            }
            // Top to bottom, the normal look runs from 0.72 down to 0.38 and the pressed look runs
            // from 0.4 up to 0.6, so pressed reads as sunk. Put clamps the tone after the lift and
            // the bevel.
            const double down = static_cast<double>(y) / (h - 1);
            double t = pressed ? 0.4 + 0.2 * down : 0.72 - 0.34 * down;
            t += lift;
            // Bevel: a lit top and left edge, a shaded bottom and right edge (reversed when pressed).
            const bool litEdge = y <= 2 || x <= 2, shadeEdge = y >= h - 3 || x >= w - 3;
            // Pixels inside both the lit band and the shaded band, such as the top-right corner,
            // get neither adjustment.
            if (litEdge && !shadeEdge) t += pressed ? -0.2 : 0.18;
            if (shadeEdge && !litEdge) t += pressed ? 0.1 : -0.2;
            c.put(x, y, spec.paint, t);
        }
    // A glint in the upper left corner.
    if (!pressed) {
        for (int i = 0; i < 6; ++i) c.put(4 + i, 2, spec.paint, 1.0);
        c.put(3, 3, spec.paint, 1.0);
        c.put(3, 4, spec.paint, 0.95);
    }
    // Long labels close up their letters a little.
    const TextMask label = renderTextToFit(fonts.bold, std::max(12, h * 2 / 3), spec.label, w - 12, h - 10,
                                           spec.label.size() > 8 ? -1 : 0);
    LetterStyle style;
    style.face = look == ButtonLook::Hover ? Material::Gold : Material::Neutral;
    style.tone = look == ButtonLook::Hover ? std::function<double(double)>([](double t) { return 1.0 - 0.2 * t; })
                                           : std::function<double(double)>([](double t) { return 1.0 - 0.12 * t; });
    style.outline = 1;
    style.shadowX = 1;
    style.shadowY = 2;
    style.shadowMaterial = spec.paint;
    style.shadowTone = 0.08;
    const int shift = pressed ? 1 : 0;
    // The label is centred, then raised one pixel. The pressed look moves it by shift.
    paintLettering(c, label, (w - label.width) / 2 + shift, (h - label.height) / 2 - 1 + shift, style);
    return c;
}

}  // namespace

Canvas drawButtonLook(const ButtonSpec& spec, const FontFiles& fonts, ButtonLook look)
{
    Canvas whole(spec.width, spec.lookHeight);
    // drawOver copies only the painted pixels, so the canvas stays transparent above and below the
    // plaque.
    drawOver(whole, drawPlaque(spec, fonts, look), 0, spec.plaqueTop);
    return whole;
}

Canvas drawButtonStrip(const ButtonSpec& spec, const FontFiles& fonts)
{
    // The toolkit cuts this strip as normal, hover and pressed from the top down, so the three
    // looks must stay in that order and lookHeight apart.
    Canvas strip(spec.width, spec.lookHeight * 3);
    drawOver(strip, drawButtonLook(spec, fonts, ButtonLook::Normal), 0, 0);
    drawOver(strip, drawButtonLook(spec, fonts, ButtonLook::Hover), 0, spec.lookHeight);
    drawOver(strip, drawButtonLook(spec, fonts, ButtonLook::Pressed), 0, 2 * spec.lookHeight);
    return strip;
}

}  // namespace assetgen
