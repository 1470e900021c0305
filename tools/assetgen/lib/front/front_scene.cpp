/*
 * Paints the title screen's scenery into Canvas objects from fixed coordinates and from hashed or
 * value-noise randomness keyed off one seed, so every run gives the same pixels.
 * drawTitleBackground layers the pieces back to front on one screen-sized canvas: sky, clouds,
 * hills, hedge trees, field, farm buildings, fence, the two fowl's shadows and finally the pole.
 * Later pieces paint over earlier ones where they overlap. Pieces that need their own outline or
 * rim shading (clouds, tree crowns, barn, silo, hen house, fence) are drawn on a blank canvas of
 * their own and then laid over with drawOver. drawCover builds the separate planter picture, sized
 * from the layout.
 */
#include "tools/assetgen/lib/front/front_scene.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/lib/value_noise.h"

namespace assetgen {

namespace {

// Base seed; each noise layer and scatter adds its own offset so their patterns differ.
constexpr std::uint32_t kSeed = 0xF207u;
constexpr int kHorizonY = 300;
// Row where the field starts; sky and hills are painted a few rows past it so the field's top edge
// leaves no gap.
constexpr int kFieldTop = 328;

// Smoothstep: clamps to 0..1 and eases both ends, e.g. 0.25 gives 0.156 and 0.5 gives 0.5.
double smooth(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

void drawSky(Canvas& c)
{
    const double sunX = 586, sunY = 66;
    // Sky rows run 10 past kFieldTop so the later hills and field cover its lower edge.
    for (int y = 0; y < kFieldTop + 10; ++y)
        for (int x = 0; x < c.width(); ++x) {
            // Base tone rises with depth, from 0.22 on the top row to 0.98 by row 330.
            double t = 0.22 + 0.76 * smooth(y / 330.0);
            // Vertical distance is stretched by 1.2 so the glow fades faster up and down than
            // sideways.
            const double d = std::hypot(x - sunX, (y - sunY) * 1.2);
            // Gaussian glow of width 80 px: +0.22 at the sun's centre, about +0.13 at 80 px away.
            t += 0.22 * std::exp(-d * d / (2 * 80.0 * 80.0));
            c.put(x, y, Material::Sky, t);
        }
    // The sun: a warm disc with a bright middle.
    fillEllipse(c, sunX, sunY, 21, 21, 0, Material::Gold, [&](const ShapePoint& p) { return 0.72 + 0.3 * p.nz; });
}

// A cumulus: puffs along a flat base, lit from the upper left, greyer below.
void drawCloud(Canvas& c, double cx, double baseY, double scale, std::uint32_t seed)
{
    // A canvas of its own so the base trim and underside shading below touch only cloud pixels,
    // not the sky.
    Canvas cloud(c.width(), c.height());
    const int puffs = 5;
    for (int i = 0; i < puffs; ++i) {
        // Puff offsets run from -0.4 to 0.4; at scale 1 the centres span ±31 px and the end puffs
        // shrink to 0.856 of their radius.
        const double f = (i + 0.5) / puffs - 0.5;
        const double r = scale * (13 + 9 * hashUnit(i, 1, seed)) * (1.0 - 0.9 * f * f);
        fillEllipse(cloud, cx + f * scale * 78, baseY - r * 0.55, r * 1.25, r, 0, Material::Cloud, lit(0.55, 0.5));
    }
    // Three puffs on top, raised by 1.3 radii and jittered sideways.
    for (int i = 0; i < 3; ++i) {
        const double f = (i + 0.5) / 3 - 0.5;
        const double r = scale * (14 + 8 * hashUnit(i, 2, seed));
        fillEllipse(cloud, cx + f * scale * 44 + 6 * scale * (hashUnit(i, 3, seed) - 0.5), baseY - r * 1.3, r * 1.15,
                    r, 0, Material::Cloud, lit(0.6, 0.45));
    }
    for (int y = 0; y < cloud.height(); ++y)
        for (int x = 0; x < cloud.width(); ++x) {
            if (!cloud.opaque(x, y)) continue;
            // Everything below baseY is cleared, giving the cloud a flat bottom.
            if (y > baseY) {
                cloud.clear(x, y);
                continue;
            }
            // under ramps from 0 at 9*scale rows above the base to 1 at the base, e.g. 4.5*scale
            // rows up darkens by 0.11.
            const double under = std::clamp((y - (baseY - 9 * scale)) / (9 * scale), 0.0, 1.0);
            cloud.setTone(x, y, cloud.tone(x, y) - 0.22 * under);
        }
    drawOver(c, cloud, 0, 0);
}

double farHillY(int x)
{
    // Far ridge: broad 95 px waves plus finer 31 px bumps around kHorizonY - 8.
    return kHorizonY - 8 + 14 * valueNoise1(x / 95.0, kSeed + 1) + 5 * valueNoise1(x / 31.0, kSeed + 2);
}

double nearHillY(int x)
{
    return kHorizonY + 12 + 9 * valueNoise1(x / 70.0, kSeed + 3) + 3 * valueNoise1(x / 19.0, kSeed + 4);
}

void drawHills(Canvas& c)
{
    // Both bands fill down to kFieldTop + 5; the near band is painted second in each column and
    // covers the far one.
    for (int x = 0; x < c.width(); ++x) {
        const double top = farHillY(x);
        // ceil keeps the first painted row on or below the noise curve.
        for (int y = static_cast<int>(std::ceil(top)); y < kFieldTop + 6; ++y)
            c.put(x, y, Material::HillFar, 0.78 - 0.35 * smooth((y - top) / 30.0) + 0.05 * valueNoise2(x / 9.0, y / 5.0, kSeed + 5));
        const double near = nearHillY(x);
        for (int y = static_cast<int>(std::ceil(near)); y < kFieldTop + 6; ++y)
            c.put(x, y, Material::Trees, 0.62 - 0.3 * smooth((y - near) / 18.0) + 0.06 * valueNoise2(x / 5.0, y / 4.0, kSeed + 6));
    }
}

// A round tree: trunk and a crown of lit clumps.
void drawTree(Canvas& c, double x, double groundY, double size, std::uint32_t seed)
{
    // The trunk goes straight onto c; the crown drawn over it later hides its top.
    strokeLine(c, x, groundY, x, groundY - size * 0.9, size * 0.09, Material::Chestnut, flat(0.25));
    // The crown has its own canvas so darkenRim shades only the crown's edge.
    Canvas crown(c.width(), c.height());
    for (int i = 0; i < 6; ++i) {
        // Six clumps about 1.05 rad apart, nearly a full turn, with hashed jitter so each seed
        // gives a different crown.
        const double a = i * 1.05 + hashUnit(i, 4, seed);
        const double r = size * (0.32 + 0.12 * hashUnit(i, 5, seed));
        fillEllipse(crown, x + std::cos(a) * size * 0.28, groundY - size * 1.05 + std::sin(a) * size * 0.22, r, r * 0.9,
                    0, Material::Trees, lit(0.5, 0.5));
    }
    fillEllipse(crown, x - size * 0.06, groundY - size * 1.12, size * 0.36, size * 0.32, 0, Material::Trees,
                lit(0.58, 0.45));
    darkenRim(crown, 0.12);
    drawOver(c, crown, 0, 0);
}

void drawBarn(Canvas& c, int left, int groundY)
{
    const int w = 84, wallH = 46, right = left + w;
    Canvas barn(c.width(), c.height());
    // Every sixth column is 0.08 darker to show boards, and the wall darkens by 0.1 towards the
    // right.
    fillRect(barn, left, groundY - wallH, right, groundY, Material::Red,
             [&](const ShapePoint& p) { return 0.42 + 0.08 * (static_cast<int>(p.x) % 6 == 0 ? -1 : 0) - 0.1 * (p.x - left) / w; });
    // Gambrel roof.
    const double mid = (left + right) / 2.0, eave = groundY - wallH;
    // The roof overhangs each wall by 5 px and peaks 36 px above the eave; the lambda darkens it
    // to the right and adds a faint line on every 4th row.
    fillPolygon(barn, {{left - 5.0, eave + 2}, {left + 6.0, eave - 22}, {mid, eave - 36}, {right - 6.0, eave - 22},
                       {right + 5.0, eave + 2}},
                Material::Pole, [&](const ShapePoint& p) { return 0.3 + 0.25 * (mid - p.x) / w + 0.04 * (static_cast<int>(p.y) % 4 == 0); });
    // Big door with its white cross, a hay loft window.
    const int dx0 = static_cast<int>(mid) - 15, dx1 = static_cast<int>(mid) + 15, dy0 = groundY - 30;
    // Door fill first; the diagonals and frame lines after it draw the white cross on top.
    fillRect(barn, dx0, dy0, dx1, groundY, Material::Red, flat(0.28));
    strokeLine(barn, dx0, dy0, dx1, groundY, 1.0, Material::Neutral, flat(0.92));
    strokeLine(barn, dx1, dy0, dx0, groundY, 1.0, Material::Neutral, flat(0.92));
    for (int x = dx0; x <= dx1; ++x) barn.put(x, dy0, Material::Neutral, 0.95);
    for (int y = dy0; y <= groundY; ++y) barn.put(dx0, y, Material::Neutral, 0.95), barn.put(dx1, y, Material::Neutral, 0.85);
    fillRect(barn, static_cast<int>(mid) - 7, static_cast<int>(eave) - 20, static_cast<int>(mid) + 7,
             static_cast<int>(eave) - 8, Material::Straw, flat(0.55));
    for (int x = static_cast<int>(mid) - 8; x <= static_cast<int>(mid) + 8; ++x)
        barn.put(x, static_cast<int>(eave) - 21, Material::Neutral, 0.9), barn.put(x, static_cast<int>(eave) - 7, Material::Neutral, 0.9);
    // The barn is outlined alone before it is laid on the scene, so the silo gets a separate
    // outline.
    addOutline(barn, Material::Outline);
    drawOver(c, barn, 0, 0);
    // A silo beside it.
    Canvas silo(c.width(), c.height());
    const int sx = right + 8;
    // The silo is brightest about 5 px in from its left edge and has a faint ring every 7th row.
    fillRect(silo, sx, groundY - 62, sx + 16, groundY, Material::Neutral,
             [&](const ShapePoint& p) { return 0.78 - 0.45 * std::abs(p.x - sx - 5) / 12 - 0.06 * (static_cast<int>(p.y) % 7 == 0); });
    fillEllipse(silo, sx + 8.5, groundY - 62, 8.5, 8, 0, Material::Pole, lit(0.45, 0.4));
    addOutline(silo, Material::Outline);
    drawOver(c, silo, 0, 0);
}

// The hen house on the left: planks, a little ramp.
void drawHenHouse(Canvas& c, int left, int groundY)
{
    Canvas house(c.width(), c.height());
    // The body stands on 6 px legs, spanning from top down to groundY - 6.
    const int w = 54, h = 30, right = left + w, top = groundY - 6 - h;
    fillRect(house, left, top, right, groundY - 6, Material::Wood,
             [&](const ShapePoint& p) { return 0.55 + 0.06 * valueNoise2(p.x / 2, p.y / 9, kSeed + 9) - ((static_cast<int>(p.x) - left) % 7 == 0 ? 0.2 : 0.0); });
    fillPolygon(house, {{left - 6.0, top + 1.0}, {left + w / 2.0, top - 20.0}, {right + 6.0, top + 1.0}}, Material::Red,
                [&](const ShapePoint& p) { return 0.35 + 0.2 * (left + w / 2.0 - p.x) / w; });
    // Dark doorway: the outline material at tone 0.
    fillRect(house, left + 20, top + 10, left + 33, groundY - 6, Material::Outline, flat(0));
    // Legs and the ramp.
    for (int lx : {left + 3, right - 3}) strokeLine(house, lx, groundY - 6, lx, groundY, 1, Material::Wood, flat(0.3));
    // The ramp runs from the doorway's foot to 2 px below groundY.
    strokeLine(house, left + 26, groundY - 6, left + 44, groundY + 2, 1.5, Material::Wood, flat(0.5));
    addOutline(house, Material::Outline);
    drawOver(c, house, 0, 0);
}

void drawFence(Canvas& c, int y)
{
    Canvas fence(c.width(), c.height());
    // Posts every 46 px from x = -8 until past the right edge, so the canvas sides cut the first
    // and last posts.
    for (int x = -8; x < c.width() + 40; x += 46) {
        fillRect(fence, x, y - 22, x + 4, y + 4, Material::Wood, [](const ShapePoint& p) { return 0.55 - 0.3 * (p.nx + 0.5); });
    }
    for (int rail : {y - 17, y - 6})
        fillRect(fence, 0, rail, c.width() - 1, rail + 3, Material::Wood,
                 [&](const ShapePoint& p) { return 0.62 - 0.15 * p.ny * 2 + 0.05 * valueNoise2(p.x / 14, rail, kSeed + 12); });
    addOutline(fence, Material::Outline);
    // Leave the fence where it runs behind the trees of the hedge line.
    drawOver(c, fence, 0, 0);
}

void drawField(Canvas& c)
{
    // depth goes from 0 at kFieldTop towards 1 at the bottom row.
    for (int y = kFieldTop; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const double depth = (y - kFieldTop) / static_cast<double>(c.height() - kFieldTop);
            double t = 0.74 - 0.3 * depth;
            // Mown stripes that widen towards the viewer.
            const double stripe = std::sin((x - 320) / (60.0 + 40 * depth) + depth * 3);
            t += 0.04 * stripe;
            // Noise gets stronger and coarser with depth, so the texture grows nearer the viewer.
            t += (0.04 + 0.06 * depth) * valueNoise2(x / (2.0 + 3 * depth), y / (1.2 + 2 * depth), kSeed + 7);
            c.put(x, y, Material::Grass, t);
        }
    // Tufts of grass, bigger nearer the viewer.
    for (int i = 0; i < 900; ++i) {
        // pow(…, 0.7) pushes tufts down: a hash of 0.5 lands at 0.62 of the field's height, so
        // tufts crowd near the viewer.
        const double y = kFieldTop + 4 + std::pow(hashUnit(i, 7, kSeed), 0.7) * (c.height() - kFieldTop);
        const double x = hashUnit(i, 8, kSeed) * c.width();
        const double depth = (y - kFieldTop) / (c.height() - kFieldTop);
        // Two blades at the field's top and one more for each third of depth.
        const int blades = 2 + static_cast<int>(depth * 3);
        for (int b = 0; b < blades; ++b) {
            const double lean = (hashUnit(i, 9 + b, kSeed) - 0.5) * 3 * (1 + depth);
            const double len = 2 + depth * 6 * hashUnit(i, 20 + b, kSeed);
            strokeLine(c, x + b * 1.5, y, x + b * 1.5 + lean, y - len, 0.4, Material::Grass,
                       flat(0.48 + 0.4 * hashUnit(i, 30 + b, kSeed)));
        }
    }
    // Flowers: white and yellow dots, a few pink.
    for (int i = 0; i < 140; ++i) {
        const double y = kFieldTop + 8 + hashUnit(i, 40, kSeed) * (c.height() - kFieldTop - 8);
        const double x = hashUnit(i, 41, kSeed) * c.width();
        const double pick = hashUnit(i, 42, kSeed);
        // About 45% white, 35% gold and 20% pink.
        const Material m = pick < 0.45 ? Material::Neutral : pick < 0.8 ? Material::Gold : Material::Pink;
        // Dot radius grows from 0.6 at the field's top to 1.8 at the bottom; each dot is 0.4 wider
        // than it is tall.
        const double r = 0.6 + 1.2 * (y - kFieldTop) / (c.height() - kFieldTop);
        fillEllipse(c, x, y, r + 0.4, r, 0, m, flat(m == Material::Neutral ? 0.95 : 0.75));
    }
}

void drawPole(Canvas& c, int centreX, int bottomY)
{
    // The pole is 14 columns, x0..x1 inclusive, with an outline column just outside each side.
    const int x0 = centreX - 7, x1 = centreX + 6;
    // Starts at row 0, so the pole rises out of the top of the screen.
    for (int y = 0; y <= bottomY; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double across = (x - x0) / static_cast<double>(x1 - x0);
            // 0.82 on the left edge falling to 0.20 on the right, with a 0.1 bulge across the
            // middle for roundness.
            double t = 0.82 - 0.62 * across + 0.1 * std::sin(across * 3.14);
            t += 0.08 * valueNoise2(x / 1.5, y / 22.0, kSeed + 10);
            if (valueNoise2(x * 0.9, y / 40.0, kSeed + 11) > 0.55) t -= 0.25;  // cracks along the grain
            c.put(x, y, Material::Pole, t);
        }
    for (int y = 0; y <= bottomY; ++y) {
        c.put(x0 - 1, y, Material::Outline, 0);
        c.put(x1 + 1, y, Material::Outline, 0);
    }
}

// The superfowl's shadows on the grass where they stop.
void drawShadow(Canvas& c, double cx, double cy, double rx)
{
    // An ellipse of half-width rx and half-height 4, tested at pixel centres.
    for (int y = static_cast<int>(cy - 4); y <= static_cast<int>(cy + 4); ++y)
        for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx); ++x) {
            const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / 4.0;
            // Only grass pixels darken, so this must run after drawField, and the fence and
            // buildings keep their tones.
            if (u * u + v * v <= 1 && c.material(x, y) == Material::Grass) c.setTone(x, y, c.tone(x, y) - 0.22);
        }
}

}  // namespace

Canvas drawTitleBackground(const FrontLayout& layout)
{
    Canvas c(kScreenWidth, kScreenHeight);
    drawSky(c);
    drawCloud(c, 86, 92, 1.0, kSeed + 20);
    drawCloud(c, 548, 170, 0.8, kSeed + 21);
    drawCloud(c, 250, 40, 0.7, kSeed + 22);
    drawCloud(c, 440, 118, 0.6, kSeed + 23);
    drawCloud(c, 36, 208, 0.55, kSeed + 24);
    drawHills(c);
    drawTree(c, 22, kFieldTop + 2, 30, kSeed + 30);
    drawTree(c, 150, kFieldTop + 1, 24, kSeed + 31);
    drawTree(c, 470, kFieldTop + 1, 22, kSeed + 32);
    drawTree(c, 628, kFieldTop + 3, 34, kSeed + 33);
    drawField(c);
    drawBarn(c, 520, kFieldTop + 6);
    drawHenHouse(c, 56, kFieldTop + 14);
    drawFence(c, kFieldTop + 30);
    // Offsets are in each sprite's own coordinates: the superchicken's feet are drawn near y 121
    // and the superduck's near y 91-95, so the shadows fall under them.
    drawShadow(c, layout.chickenX + 104, layout.chickenY + 124, 34);
    drawShadow(c, layout.duckX + 24, layout.duckY + 95, 28);
    drawPole(c, layout.poleCentreX, layout.boardStartY + 8);
    return c;
}

Canvas drawCover(const FrontLayout& layout)
{
    const int w = kCoverWidth, h = kScreenHeight - layout.coverY;
    Canvas c(w, h);
    // Two logs on top of each other, their cut ends showing at both sides.
    const int logH = (h - 6) / 2;
    for (int i = 0; i < 2; ++i) {
        const int top = 6 + i * logH;
        const double cy = top + logH / 2.0;
        for (int y = top; y < top + logH; ++y)
            for (int x = 3; x < w - 3; ++x) {
                // v runs from -1 at a log's top to 1 at its bottom; before noise the tone is 0.92
                // at the top edge, 0.62 in the middle and about -0.08 at the bottom.
                const double v = (y + 0.5 - cy) / (logH / 2.0);
                double t = 0.62 - 0.5 * v - 0.2 * v * v;
                t += 0.12 * valueNoise2(x / 9.0, y / 1.3, kSeed + 40 + i);  // bark ridges
                if (valueNoise2(x / 3.0, y / 2.0, kSeed + 42 + i) > 0.5) t -= 0.2;
                c.put(x, y, Material::Pole, t);
            }
        for (const double ex : {5.0, w - 6.0}) {
            fillEllipse(c, ex, cy, 5, logH / 2.0, 0, Material::Wood, [&](const ShapePoint& p) {
                // Vertical distance is scaled so the ellipse's top reaches r = 5 like its side,
                // making r a ring index; alternate whole rings are 0.25 darker.
                const double r = std::hypot(p.x - ex, (p.y - cy) * 5.0 / (logH / 2.0));
                return 0.7 - 0.25 * (static_cast<int>(r) % 2) - 0.1 * p.ny;
            });
        }
    }
    // Earth heaped along the top, grass and flowers growing from it.
    for (int x = 0; x < w; ++x) {
        // The earth's top wavers around 1 + 2 * noise; max(0, top) keeps the loop inside the
        // picture if it turns negative.
        const int top = static_cast<int>(std::lround(1 + 2 * valueNoise1(x / 7.0, kSeed + 43)));
        for (int y = std::max(0, top); y < 9; ++y) c.put(x, y, Material::Soil, 0.55 - 0.04 * y + 0.1 * hashUnit(x, y, kSeed));
    }
    for (int i = 0; i < 140; ++i) {
        const double x = 2 + hashUnit(i, 50, kSeed) * (w - 4);
        const double len = 3 + 5 * hashUnit(i, 51, kSeed);
        const double lean = (hashUnit(i, 52, kSeed) - 0.5) * 4;
        strokeLine(c, x, 8, x + lean, 8 - len, 0.45, Material::Grass, flat(0.45 + 0.45 * hashUnit(i, 53, kSeed)));
    }
    for (int i = 0; i < 16; ++i) {
        // 16 flowers in equal slots across the width less 10 px margins, each shifted up to 0.7 of
        // a slot to the right.
        const double x = 10 + (w - 20) * (i + hashUnit(i, 54, kSeed) * 0.7) / 16;
        const Material m = i % 3 == 0 ? Material::Pink : i % 3 == 1 ? Material::Gold : Material::Neutral;
        fillEllipse(c, x, 2.5, 2.2, 2, 0, m, lit(0.75, 0.3));
        c.put(static_cast<int>(x), 2, Material::Gold, 0.9);
    }
    // One outline over the whole cover, after all its parts.
    addOutline(c, Material::Outline);
    return c;
}

}  // namespace assetgen
