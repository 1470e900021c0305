#include "tools/assetgen/lib/wood_boards.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/lib/value_noise.h"

namespace assetgen {

namespace {

constexpr int kW = kBoardSheetWidth;
constexpr int kH = kBoardSheetHeight;
// Where the board is butted against the next one. Everything along the
// board is measured from here, so the only break in the grain hides under
// the joint and the sheet wraps from its last row to its first seamlessly.
constexpr int kJointY = 300;
constexpr std::uint32_t kSeed = 0xC00Bu;

// 0 = lightest shade, 1 = darkest.
double grainTone(int x, int along)
{
    const double s = along;
    // Grain lines meander along the board.
    const double drift = 5.0 * valueNoise1(s / 140.0, kSeed + 1) + 1.6 * valueNoise1(s / 37.0, kSeed + 2) +
                         0.6 * valueNoise2(x / 6.0, s / 11.0, kSeed + 3);
    // Line spacing varies across the board, as growth rings do.
    const double across = x + drift;
    const double u = across / 7.0 + 0.9 * valueNoise1(across / 11.0, kSeed + 7) + 0.35 * valueNoise1(s / 90.0, kSeed + 4);
    const double phase = u - std::floor(u);
    // A narrow dark line at each period, a softer late-wood band after it.
    const double line = std::exp(-std::pow((phase - 0.15) / 0.07, 2));
    const double band = 0.5 + 0.5 * std::cos((phase - 0.15) * 2 * M_PI);

    double tone = 0.34;
    tone += 0.30 * line + 0.08 * band;
    tone += 0.10 * valueNoise2(x / 20.0, s / 70.0, kSeed + 5);   // broad colour change
    tone += 0.05 * valueNoise2(x / 1.5, s / 6.0, kSeed + 6);     // fibres
    return tone;
}

// Ordered dithering with a 4x4 matrix keeps shading smooth with only seven
// shades and repeats every 4 pixels, which divides the sheet size.
int dither(double tone, int x, int y)
{
    static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const double levels = kBoardShadeCount - 1;
    const double threshold = (kBayer[y & 3][x & 3] + 0.5) / 16.0 - 0.5;
    const int shade = static_cast<int>(std::floor(tone * levels + 0.5 + threshold * 0.55));
    return std::clamp(shade, 0, kBoardShadeCount - 1);
}

void drawNail(IndexedImage& sheet, int cx, int cy, std::uint8_t first)
{
    // A round head: dark rim, a highlight on the upper left.
    static constexpr int kHead[4][4] = {{-1, 5, 5, -1}, {5, 2, 4, 6}, {5, 4, 5, 6}, {-1, 6, 6, -1}};
    for (int dy = 0; dy < 4; ++dy)
        for (int dx = 0; dx < 4; ++dx)
            if (kHead[dy][dx] >= 0)
                sheet.set(cx + dx, (cy + dy + kH) % kH, static_cast<std::uint8_t>(first + kHead[dy][dx]));
}

}  // namespace

IndexedImage drawBoardSheet(std::uint8_t first)
{
    IndexedImage sheet(kW, kH, first);
    for (int y = 0; y < kH; ++y) {
        const int along = (y - kJointY + kH) % kH;
        for (int x = 0; x < kW; ++x) {
            int shade = dither(grainTone(x, along), x, y);
            // Long edges: a gap on both sides, lit on the left, shaded on the right.
            if (x == 0 || x == kW - 1) shade = 6;
            else if (x == 1) shade = std::min(shade, 1);
            else if (x == kW - 2) shade = std::max(shade, 5);
            // The butt joint: the gap, the end grain lit below it and shaded above it.
            if (along == 0) shade = 6;
            else if (along == 1 && x > 0 && x < kW - 1) shade = std::min(shade, 1);
            else if (along == kH - 1 && x > 0 && x < kW - 1) shade = std::max(shade, 5);
            sheet.set(x, y, static_cast<std::uint8_t>(first + shade));
        }
    }
    // Nails: both ends of the board at the joint and a pair over a joist halfway along.
    for (int along : {4, kH - 8, kH / 2 - 2}) {
        const int y = (kJointY + along) % kH;
        drawNail(sheet, 8, y, first);
        drawNail(sheet, kW - 12, y, first);
    }
    return sheet;
}

}  // namespace assetgen
