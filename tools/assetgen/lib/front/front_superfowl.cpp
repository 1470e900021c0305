#include "tools/assetgen/lib/front/front_superfowl.h"

#include <cmath>

namespace assetgen {

namespace {

using Points = std::vector<std::array<double, 2>>;

// A flapping cape: a band from the shoulders to a ragged hem, lit on its
// folds.
void drawCape(Canvas& c, const Points& outline, Material m, double foldFrequency)
{
    fillPolygon(c, outline, m, [=](const ShapePoint& p) {
        return 0.42 + 0.18 * std::sin(p.x * foldFrequency + p.y * 0.05) - 0.12 * p.ny;
    });
}

void drawFoot(Canvas& c, double ankleX, double ankleY, double dir, Material m)
{
    // Three toes forward, one back.
    for (double spread : {-0.45, 0.0, 0.45})
        strokeLine(c, ankleX, ankleY, ankleX + dir * 7 * std::cos(spread), ankleY + 2 + 3 * std::sin(spread) + 1, 1.1, m,
                   flat(0.6));
    strokeLine(c, ankleX, ankleY, ankleX - dir * 4, ankleY + 2, 1.0, m, flat(0.45));
}

// A superhero's mask around an eye, the eye looking ahead.
void drawMaskedEye(Canvas& c, double x, double y, double dir, Material mask)
{
    fillEllipse(c, x, y, 7.5, 4.2, dir * 0.15, mask, lit(0.35, 0.35));
    fillEllipse(c, x + dir * 0.5, y, 3.2, 2.8, 0, Material::Neutral, flat(1.0));
    fillEllipse(c, x + dir * 1.6, y + 0.3, 1.4, 1.8, 0, Material::Outline, flat(0));
    c.put(static_cast<int>(x + dir * 1.0), static_cast<int>(y - 1), Material::Neutral, 1.0);
}

void drawEmblem(Canvas& c, double x, double y)
{
    fillEllipse(c, x, y, 6.5, 8, 0, Material::Red, lit(0.4, 0.3));
    fillEllipse(c, x, y + 0.5, 4.5, 6, 0, Material::Gold, lit(0.7, 0.4));
}

}  // namespace

Canvas drawSuperchicken()
{
    Canvas c(140, 128);
    const double dir = -1;  // facing left
    // The cape billows out behind, to the right.
    drawCape(c, {{104, 56}, {122, 52}, {136, 70}, {139, 96}, {133, 104}, {128, 97}, {124, 108}, {117, 100}, {110, 90}},
             Material::Red, 0.35);
    // Legs and feet.
    strokeLine(c, 104, 100, 100, 121, 2.0, Material::Orange, flat(0.6));
    strokeLine(c, 116, 100, 119, 121, 2.0, Material::Orange, flat(0.5));
    drawFoot(c, 100, 121, dir, Material::Orange);
    drawFoot(c, 119, 121, dir, Material::Orange);
    // Tail feathers fanning up at the back.
    for (int i = 0; i < 4; ++i)
        fillEllipse(c, 126 + i * 2.0, 60 + i * 3.0, 5, 13, 0.5 + i * 0.25, Material::Neutral, lit(0.62, 0.4));
    // Body: a big, proud chest.
    fillEllipse(c, 110, 80, 24, 24, 0.2, Material::Neutral, lit(0.62, 0.45));
    fillEllipse(c, 99, 78, 15, 20, -0.3, Material::Neutral, lit(0.66, 0.42));
    // Neck and head.
    fillEllipse(c, 97, 56, 10, 14, -0.25, Material::Neutral, lit(0.66, 0.42));
    fillEllipse(c, 95, 43, 13, 12, 0, Material::Neutral, lit(0.68, 0.42));
    // Comb: three red bumps, wattle below the beak.
    for (int i = 0; i < 3; ++i)
        fillEllipse(c, 88 + i * 6.0, 32 - (i == 1 ? 2.0 : 0.0), 4, 5, 0, Material::Red, lit(0.5, 0.45));
    fillEllipse(c, 85, 57, 3.5, 5, 0, Material::Red, lit(0.45, 0.4));
    // Beak.
    fillPolygon(c, {{86, 41}, {71, 46}, {86, 51}}, Material::Gold, [](const ShapePoint& p) { return 0.72 - 0.3 * p.ny; });
    for (int x = 74; x <= 85; ++x) c.put(x, 46, Material::Orange, 0.3);
    drawMaskedEye(c, 91, 41, dir, Material::Blue);
    // The near wing folded on the hip, its primaries towards the tail.
    fillEllipse(c, 116, 84, 16, 10, 0.35, Material::Neutral, lit(0.5, 0.4));
    for (int i = 0; i < 3; ++i)
        strokeLine(c, 110 + i * 4.0, 80 + i * 3.0, 128 + i * 1.5, 88 + i * 2.5, 0.4, Material::Neutral, flat(0.3));
    drawEmblem(c, 97, 80);
    darkenRim(c, 0.12);
    addOutline(c);
    return c;
}

Canvas drawSuperduck()
{
    Canvas c(96, 100);
    const double dir = 1;  // facing right
    // Cape down the back, to the left.
    drawCape(c, {{14, 44}, {28, 46}, {22, 70}, {14, 90}, {9, 84}, {4, 92}, {1, 80}, {2, 60}}, Material::Blue, 0.4);
    // Legs and big webbed feet.
    strokeLine(c, 18, 80, 17, 92, 1.8, Material::Orange, flat(0.6));
    strokeLine(c, 28, 80, 30, 92, 1.8, Material::Orange, flat(0.5));
    for (double ax : {17.0, 30.0})
        fillPolygon(c, {{ax - 2, 91}, {ax + 10, 92}, {ax + 9, 95}, {ax - 3, 95}}, Material::Orange,
                    [](const ShapePoint& p) { return 0.6 - 0.2 * p.ny; });
    // Tail, body and the chestnut breast.
    fillPolygon(c, {{9, 60}, {1, 50}, {4, 66}}, Material::Neutral, flat(0.25));
    fillEllipse(c, 20, 68, 18, 15, 0.1, Material::Neutral, lit(0.45, 0.38));
    fillEllipse(c, 30, 64, 11, 13, -0.2, Material::Chestnut, lit(0.5, 0.4));
    // White ring and the green head.
    fillEllipse(c, 27, 47, 7, 4.5, 0, Material::Neutral, lit(0.85, 0.2));
    fillEllipse(c, 27, 40, 7, 8, 0, Material::Green, lit(0.35, 0.4));
    fillEllipse(c, 27, 30, 11.5, 11, 0, Material::Green, lit(0.42, 0.5));
    // Flat bill.
    fillPolygon(c, {{34, 29}, {48, 31}, {51, 35}, {47, 38}, {35, 37}}, Material::Gold,
                [](const ShapePoint& p) { return 0.68 - 0.3 * p.ny; });
    for (int x = 37; x <= 49; ++x) c.put(x, 35, Material::Orange, 0.3);
    drawMaskedEye(c, 30, 27, dir, Material::Red);
    // The near wing folded along the side.
    fillEllipse(c, 17, 69, 13, 7.5, 0.3, Material::Neutral, lit(0.4, 0.35));
    for (int i = 0; i < 3; ++i)
        strokeLine(c, 12 - i * 1.0, 66 + i * 3.0, 4 - i * 1.0, 70 + i * 2.5, 0.4, Material::Neutral, flat(0.15));
    drawEmblem(c, 35, 63);
    darkenRim(c, 0.12);
    addOutline(c);
    return c;
}

Canvas drawChickenEgg()
{
    Canvas c(14, 17);
    fillEllipse(c, 7, 8.5, 5.5, 7, 0, Material::Neutral, lit(0.66, 0.45));
    addOutline(c);
    return c;
}

Canvas drawDuckEgg()
{
    Canvas c(13, 16);
    fillEllipse(c, 6.5, 8, 5, 6.5, 0, Material::Teal, lit(0.78, 0.35));
    for (auto [x, y] : {std::array<int, 2>{5, 6}, {8, 9}, {4, 11}, {7, 4}}) c.put(x, y, Material::Teal, 0.45);
    addOutline(c);
    return c;
}

}  // namespace assetgen
