/*
 * Paints front-end pictures on a Canvas, where each pixel holds a material and a tone and later
 * drawing replaces earlier pixels. drawBoard builds a wooden board from planks with noise grain,
 * bevelled edges, rounded and chipped corners, nails and an inner outline, and drawMakerBoard
 * burns text into such a board. drawLogo fits a word made of extruded letters and two egg shapes
 * into a size limit, and drawSelectPicture stacks two centred lines of shadowed lettering.
 */
#include "tools/assetgen/lib/front/front_boards.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/lib/value_noise.h"

namespace assetgen {

namespace {

// Grain along the board: meandering dark lines over a honey tone.
double grain(double x, double y, std::uint32_t seed)
{
    // The drift bends each grain line along x; u advances one grain period every 4.2 pixels, and
    // the Gaussian bump centred at phase 0.2 with width 0.12 darkens one thin line per period by
    // up to 0.16.
    const double drift = 3.0 * valueNoise1(x / 60.0, seed + 1) + 0.8 * valueNoise1(x / 17.0, seed + 2);
    const double u = (y + drift) / 4.2 + 0.6 * valueNoise1((y + drift) / 9.0, seed + 3);
    const double phase = u - std::floor(u);
    const double line = std::exp(-std::pow((phase - 0.2) / 0.12, 2));
    return -0.16 * line + 0.06 * valueNoise2(x / 25.0, y / 6.0, seed + 4) + 0.03 * valueNoise2(x / 2.0, y, seed + 5);
}

bool chipped(int x, int y, int w, int h, std::uint32_t seed)
{
    // Rounded corners and a few bites out of the edges.
    const int r = 4;
    // cx and cy measure how far the pixel lies into a corner square of radius 4 and are 0
    // elsewhere: (0,0) gives 16+16 = 32 > 17 and is cut, (1,1) gives 18 and is cut, (2,2) gives 8
    // and stays.
    const int cx = x < r ? r - x : x >= w - r ? x - (w - r - 1) : 0;
    const int cy = y < r ? r - y : y >= h - r ? y - (h - r - 1) : 0;
    if (cx * cx + cy * cy > r * r + 1) return true;
    const bool edge = x == 1 || x == w - 2 || y == 0 || y == h - 1;
    // Hashing on 3-pixel cells makes each bite up to 3 pixels long instead of single stray holes.
    return edge && hashUnit(x / 3, y / 3, seed + 6) < 0.06;
}

void drawNail(Canvas& c, int x, int y)
{
    fillEllipse(c, x + 0.5, y + 0.5, 2.2, 2.2, 0, Material::Neutral, lit(0.45, 0.5));
    c.put(x - 1, y - 1, Material::Neutral, 0.95);
}

}  // namespace

Canvas drawBoard(PictureSize size, std::uint32_t seed)
{
    const int w = size.width, h = size.height;
    Canvas c(w, h);
    // Planks of 16 to 26 pixels; column 0 and the last stay clear, so that a
    // board one pixel wider than its cover never shows a stray line.
    const int planks = std::max(1, (h + 10) / 24);
    for (int y = 0; y < h; ++y) {
        const int plank = std::min(planks - 1, y * planks / h);
        // Integer division makes the planks tile the height exactly, with no row left over or
        // shared.
        const int top = plank * h / planks, bottom = (plank + 1) * h / planks - 1;
        for (int x = 1; x < w - 1; ++x) {
            // Coordinates are shifted by one and the width shrunk by two, so chipping is judged on
            // the area of columns 1..w-2 only.
            if (chipped(x - 1, y, w - 2, h, seed)) continue;
            // The offset of 37 pixels per plank keeps neighbouring planks' grain from lining up,
            // and odd planks are a shade lighter.
            double t = 0.62 + grain(x + plank * 37.0, y, seed + plank * 11) + 0.04 * (plank % 2);
            // Each plank is bevelled: lit top edge, shaded bottom edge.
            if (y == top) t += 0.2;
            else if (y == top + 1) t += 0.08;
            if (y == bottom) t -= 0.28;
            else if (y == bottom - 1) t -= 0.1;
            // The last row of each plank but the bottom one becomes outline, forming the seam
            // between planks.
            if (y == bottom && plank < planks - 1) {
                c.put(x, y, Material::Outline, 0);
                continue;
            }
            c.put(x, y, Material::Wood, t);
        }
    }
    darkenRim(c, 0.2);
    // Nails at both ends of each plank.
    for (int p = 0; p < planks; ++p) {
        // Nails sit at the middle of each plank: a height of 80 with 3 planks gives rows 13, 40
        // and 66.
        const int cy = (2 * p + 1) * h / (2 * planks);
        drawNail(c, 6, cy - 1);
        drawNail(c, w - 8, cy - 1);
    }
    // Outline only inside the picture: the outer ring of pixels is left for it.
    Canvas outlined(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (c.opaque(x, y)) outlined.put(x, y, c.material(x, y), c.tone(x, y));
    for (int y = 0; y < h; ++y)
        for (int x = 1; x < w - 1; ++x)
            if (c.opaque(x, y) && (!c.opaque(x - 1, y) || !c.opaque(x + 1, y) || !c.opaque(x, y - 1) ||
                                   !c.opaque(x, y + 1) || y == 0 || y == h - 1))
                outlined.put(x, y, Material::Outline, 0);
    return outlined;
}

Canvas drawMakerBoard(PictureSize size, const FontFiles& fonts)
{
    // A fixed seed gives the maker board the same grain every time.
    Canvas c = drawBoard(size, 0x3A4Bu);
    const TextMask text = renderTextToFit(fonts.bold, 16, "by the Coopla developers", size.width - 30, size.height - 10);
    const int x = (size.width - text.width) / 2, y = (size.height - text.height) / 2;
    // Burnt into the wood: a dark groove with a lit lower lip.
    for (int my = 0; my < text.height; ++my)
        for (int mx = 0; mx < text.width; ++mx)
            if (text.ink(mx, my)) c.put(x + mx + 1, y + my + 1, Material::Wood, 0.85);
    for (int my = 0; my < text.height; ++my)
        for (int mx = 0; mx < text.width; ++mx)
            if (text.ink(mx, my)) c.put(x + mx, y + my, Material::Wood, 0.12 + 0.1 * my / text.height);
    return c;
}

namespace {

// The logo's pieces at one font size: the capital, the eggs that stand for
// the o's, and the rest of the word.
struct LogoPieces {
    TextMask capital, rest, tallest, small;
    int eggW, eggH, width, height;
};

constexpr int kLogoGap = 3, kLogoExtrude = 4, kLogoOutline = 2;

LogoPieces logoPieces(const FontFiles& fonts, int pixelSize)
{
    LogoPieces p;
    p.capital = renderText(fonts.bold, pixelSize, "C");
    p.rest = renderText(fonts.bold, pixelSize, "pla");
    p.tallest = renderText(fonts.bold, pixelSize, "l");
    p.small = renderText(fonts.bold, pixelSize, "o");
    // An egg is two pixels wider and eight taller than the font's "o".
    p.eggW = p.small.width + 2;
    p.eggH = p.small.height + 8;
    // The total width covers the capital, two eggs each followed by a gap, the rest of the word,
    // the extrusion offset and the outline on both sides.
    p.width = p.capital.width + kLogoGap + 2 * (p.eggW + kLogoGap) + p.rest.width + kLogoExtrude + 2 * kLogoOutline;
    // From the top of the l to the bottom of the p's descender.
    p.height = p.rest.height + kLogoExtrude + 2 * kLogoOutline;
    return p;
}

void paintExtruded(Canvas& c, const TextMask& mask, int x, int y, const LetterStyle& face)
{
    // Layers go from the farthest offset to the nearest, so nearer layers cover farther ones; only
    // the farthest layer gets a dark outline, and the face is drawn last, on top.
    for (int step = kLogoExtrude; step >= 1; --step) {
        LetterStyle side = face;
        side.face = Material::Red;
        side.tone = [](double) { return 0.32; };
        side.outlineMaterial = step == kLogoExtrude ? Material::Outline : Material::Red;
        side.outlineTone = 0.2;
        side.shadowMaterial = Material::None;
        paintLettering(c, mask, x + step, y + step, side);
    }
    paintLettering(c, mask, x, y, face);
}

}  // namespace

Canvas drawLogo(PictureSize maxSize, const FontFiles& fonts)
{
    // The size starts above the height limit and drops one pixel at a time until the whole logo
    // fits both limits.
    int pixelSize = maxSize.height + 20;
    LogoPieces p = logoPieces(fonts, pixelSize);
    while (p.width > maxSize.width || p.height > maxSize.height) p = logoPieces(fonts, --pixelSize);
    Canvas c(maxSize.width, maxSize.height);
    LetterStyle style;
    style.face = Material::Gold;
    style.tone = [](double t) { return 1.0 - 0.6 * t; };
    style.outline = kLogoOutline;
    // top is the top of the "l"; the capital is placed so its last row sits on the baseline, and
    // "pla" starts at top.
    const int top = (maxSize.height - p.height) / 2 + kLogoOutline;
    const int base = top + p.tallest.height;  // the baseline
    int x = (maxSize.width - p.width) / 2 + kLogoOutline;
    paintExtruded(c, p.capital, x, base - p.capital.height + 1, style);
    x += p.capital.width + kLogoGap;
    for (int e = 0; e < 2; ++e) {
        // The egg's lowest point sits one pixel below the baseline; the two eggs lean opposite
        // ways.
        const double cx = x + p.eggW / 2.0, cy = base - p.eggH / 2.0 + 1;
        const double tilt = e == 0 ? -0.14 : 0.12;
        // Each egg is built on its own canvas, so outlining it does not outline the letters
        // already on c before drawOver merges it.
        Canvas egg(c.width(), c.height());
        for (int step = kLogoExtrude; step >= 1; --step)
            fillEllipse(egg, cx + step, cy + step, p.eggW / 2.0, p.eggH / 2.0, tilt, Material::Red, flat(0.32));
        fillEllipse(egg, cx, cy, p.eggW / 2.0, p.eggH / 2.0, tilt, Material::Neutral,
                    [](const ShapePoint& s) { return litTone(s, 0.6, 0.5); });
        addOutline(egg, Material::Outline);
        addOutline(egg, Material::Outline);
        drawOver(c, egg, 0, 0);
        x += p.eggW + kLogoGap;
    }
    paintExtruded(c, p.rest, x, base - p.tallest.height, style);
    return c;
}

Canvas drawSelectPicture(PictureSize maxSize, const FontFiles& fonts)
{
    Canvas c(maxSize.width, maxSize.height);
    // Each line must fit about half the height, the top line with 2 pixels less room than the
    // bottom one to leave space for the gap.
    const TextMask top = renderTextToFit(fonts.bold, 30, "Choose a", maxSize.width - 8, maxSize.height / 2 - 4);
    const TextMask bottom =
        renderTextToFit(fonts.bold, 30, "level-group", maxSize.width - 8, maxSize.height / 2 - 2);
    LetterStyle style;
    style.face = Material::Neutral;
    style.tone = [](double t) { return 0.98 - 0.25 * t; };
    style.outline = 1;
    style.shadowX = 2;
    style.shadowY = 2;
    style.shadowMaterial = Material::Outline;
    const int gap = 4;
    // The two lines and the 4-pixel gap between them are centred vertically as one block.
    const int y0 = (maxSize.height - top.height - gap - bottom.height) / 2;
    paintLettering(c, top, (maxSize.width - top.width) / 2, y0, style);
    // Only the face and its tone change for the second line; the outline and shadow settings carry
    // over.
    style.face = Material::Gold;
    style.tone = [](double t) { return 0.95 - 0.45 * t; };
    paintLettering(c, bottom, (maxSize.width - bottom.width) / 2, y0 + top.height + gap, style);
    return c;
}

}  // namespace assetgen
