/*
 * Draws the incubator face animation frames, each into a blank tile-sized image, with everything
 * placed relative to kWindow. drawFaceFrame picks the phase from animation and frame. In hatching,
 * a shell cracks, then a face grows and rises out of a shell cup. In disappearing, the face
 * shrinks and lifts until nothing is left. Faces and shells share drawOval's outlined,
 * sphere-shaded fill, and set 0 chooses the chick's colours and features while set 1 chooses the
 * duckling's.
 */
#include "tools/assetgen/lib/tiles/tiles_faces.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/lib/tiles/tiles_colours.h"
#include "tools/assetgen/lib/tiles/tiles_layout.h"
#include "tools/assetgen/lib/tiles/tiles_painter.h"

namespace assetgen {

using namespace tilecolour;

namespace {

constexpr Point2 kWindow{13, 17};
constexpr double kFullRadius = 7.0;
constexpr int kOutline = 142;
constexpr int kPink = 33;
constexpr int kChickRamp = 56;
constexpr int kDucklingRamp = kCream;

void drawOval(IndexedImage& image, Point2 c, double rx, double ry, int ramp, int darken = 0)
{
    paint(image, [&](Point2 p, int, int) {
        const double dx = (p.x - c.x) / rx, dy = (p.y - c.y) / ry;
        const double d = dx * dx + dy * dy;
        if (d > 1) return -1;
        // The outline band is 1.6/min(rx, ry) of the squared distance, for example everything
        // above 0.77 for a face of radius 7, so smaller ovals get a relatively thicker rim. darken
        // is added before the cap at 6.
        if (d > 1 - 1.6 / std::min(rx, ry)) return kOutline;
        return ramp + std::min(6, shadeOfNormal(dx, dy, std::sqrt(1 - d)) + darken);
    });
}

void dot(IndexedImage& image, Point2 p, int colour, bool big)
{
    // The point is floored to a pixel. A big dot fills the 2x2 block from there, and pixels
    // outside the tile are skipped.
    const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
    for (int dy = 0; dy < (big ? 2 : 1); ++dy)
        for (int dx = 0; dx < (big ? 2 : 1); ++dx)
            if (x + dx >= 0 && y + dy >= 0 && x + dx < kTileSize && y + dy < kTileSize)
                image.set(x + dx, y + dy, static_cast<std::uint8_t>(colour));
}

void fillOval(IndexedImage& image, Point2 c, double rx, double ry, int colour)
{
    paint(image, [&](Point2 p, int, int) {
        const double dx = (p.x - c.x) / rx, dy = (p.y - c.y) / ry;
        return dx * dx + dy * dy <= 1 ? colour : -1;
    });
}

// A face of radius r centred at c: a chick (beak, rosy cheeks) or a sad
// duckling (flat bill, brows up in the middle, a tear).
void drawFace(IndexedImage& image, Point2 c, double r, int set)
{
    // Below 0.8 px nothing is drawn, and below 2.5 px only the head. Eyes and beak or bill appear
    // from 2.5 px, and cheeks, brows and tear from 5.5 px.
    if (r < 0.8) return;
    drawOval(image, c, r, r * 0.95, set == 0 ? kChickRamp : kDucklingRamp, set == 0 ? 0 : 1);
    if (r < 2.5) return;
    const bool big = r >= 5.5;
    const double eyeX = r * 0.38, eyeY = -r * 0.18;
    // Big eyes move half a pixel left, so the 2x2 dot stays centred on the eye's position.
    for (double side : {-1.0, 1.0}) dot(image, c + Point2{side * eyeX - (big ? 0.5 : 0), eyeY}, kBlack, big);
    if (set == 0) {
        fillPolygon(image, {c + Point2{-r * 0.26, r * 0.12}, c + Point2{r * 0.26, r * 0.12}, c + Point2{0, r * 0.5}},
                    kOrangeBright);
        if (big)
            for (double side : {-1.0, 1.0}) dot(image, c + Point2{side * r * 0.62, r * 0.22}, kPink, false);
        return;
    }
    const Point2 bill = c + Point2{0, r * 0.36};
    // The bill is two ovals: a second, darker one set lower draws the mouth line. The max() floors
    // keep both visible on small faces.
    fillOval(image, bill, r * 0.5, std::max(1.0, r * 0.2), kOrangeBright);
    fillOval(image, bill + Point2{0, r * 0.12}, r * 0.42, std::max(0.6, r * 0.1), kOrange + 3);
    if (!big) return;
    // Brows up in the middle, and a tear.
    const int x0 = static_cast<int>(std::floor(c.x)), y0 = static_cast<int>(std::floor(c.y + eyeY));
    const int reach = static_cast<int>(std::lround(eyeX));
    for (int side : {-1, 1}) {
        dot(image, {static_cast<double>(x0 + side * (reach - 1)), static_cast<double>(y0 - 2)}, kBlack, false);
        dot(image, {static_cast<double>(x0 + side * (reach + 1)), static_cast<double>(y0 - 1)}, kBlack, false);
    }
    // The tear is two pixels under the right-hand brow's outer end, running down one more row.
    dot(image, {static_cast<double>(x0 + reach + 1), static_cast<double>(y0 + 2)}, 14, false);
    dot(image, {static_cast<double>(x0 + reach + 1), static_cast<double>(y0 + 3)}, 14, false);
}

// The egg before it hatches, with a crack growing across it.
void drawCrackingEgg(IndexedImage& image, int set, double crack)
{
    const int shell = set == 0 ? 152 : kGreyLight;
    drawOval(image, kWindow + Point2{0, 0.5}, 5.0, 6.2, shell);
    // Frames 0..3 give crack 0.25..1, so teeth is 2, 4, 6 or 8. The loop draws teeth+1 pixels from
    // 4 px left of the window, and odd ones step up a row to make the zigzag.
    const int teeth = static_cast<int>(std::lround(crack * 8));
    for (int i = 0; i <= teeth; ++i) {
        const int x = static_cast<int>(kWindow.x) - 4 + i;
        const int y = static_cast<int>(kWindow.y) + ((i % 2) ? -1 : 0);
        if (x < static_cast<int>(kWindow.x) + 5) image.set(x, y, static_cast<std::uint8_t>(kOutline));
    }
}

// The lower half of the shell the face rises out of.
void drawShellCup(IndexedImage& image, int set)
{
    const int shell = set == 0 ? 152 : kGreyLight;
    // The cup is drawn into its own image so it can be cut at a zigzag rim before it is copied.
    // The rim is window.y+2.2 on odd columns and +3.2 on even ones, and pixels that are 0 in the
    // cup leave the frame alone.
    IndexedImage cup(kTileSize, kTileSize);
    drawOval(cup, kWindow + Point2{0, 3.5}, 5.6, 4.2, shell);
    paint(image, [&](Point2 p, int x, int y) {
        const int c = cup.at(x, y);
        if (c == 0) return -1;
        // A zigzag rim.
        const double rim = kWindow.y + 2.2 + ((x % 2) ? 0.0 : 1.0);
        return p.y >= rim ? c : -1;
    });
}

}  // namespace

IndexedImage drawFaceFrame(int animation, int set, int frame)
{
    IndexedImage image(kTileSize, kTileSize);
    if (animation == 0) {
        // Frames 0..3 crack the egg. Frames 4..11 set grown to (frame-3)/8, which runs from 1/8 to
        // 1. The radius grows from about 3.06 to 7, and the face rises from below the window. For
        // example, frame 7 gives grown 0.5, radius 4.75 and a centre 1.25 px low. The last frame
        // has no cup.
        if (frame < 4) {
            drawCrackingEgg(image, set, (frame + 1) / 4.0);
        } else {
            const double grown = (frame - 3) / 8.0;
            const double r = 2.5 + (kFullRadius - 2.5) * grown;
            drawFace(image, kWindow + Point2{0, 2.5 * (1 - grown)}, r, set);
            if (frame < kFaceFrames - 1) drawShellCup(image, set);
        }
    } else {
        // left falls from 1 to 0 over the frames, so the face shrinks and rises up to 3 px. In the
        // final frame the radius is 0, drawFace returns at once, and the frame stays empty.
        const double left = 1.0 - frame / static_cast<double>(kFaceFrames - 1);
        drawFace(image, kWindow + Point2{0, -3.0 * (1 - left)}, kFullRadius * left, set);
    }
    return image;
}

}  // namespace assetgen
