#include "tools/assetgen/lib/cset/cset_pictures.h"

#include <cmath>
#include <string>

#include "tools/assetgen/lib/cset/cset_layout.h"
#include "tools/assetgen/lib/fonts/text_font_source.h"
#include "tools/assetgen/lib/palette_entries.h"
#include "tools/assetgen/lib/tiles/tiles_painter.h"
#include "tools/assetgen/lib/value_noise.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The panel is a workbench: wooden planks with grey steel trays for the
// controls. Greys 128..143 run light to dark; the toolkit's game scheme
// draws its rings in 134, so the plates are near it.
constexpr int kGrey = 128;
constexpr int kWood = 72;   // brown ramp
constexpr int kBlueRamp = 48;
constexpr int kGreenRamp = 96;
constexpr int kRedRamp = 16;
constexpr int kYellowRamp = 56;
constexpr int kSteelRamp = 88;
constexpr int kPinkRamp = 32;
constexpr int kTray = kGrey + 8;
constexpr int kPlateFace = 4; // shade of the grey ramp on raised plates
constexpr int kWellFill = kGrey + 6;
constexpr int kStatusFill = kGrey + 9;
constexpr int kInk = kGrey + 14;

struct Kit {
    MonoFont numbers;
    int textWidth(const std::string& text) const
    {
        int w = 0;
        for (char c : text)
            if (const MonoGlyph* g = numbers.glyph(static_cast<unsigned char>(c))) w += g->width;
        return w > 0 ? w - 1 : 0;
    }
    void text(IndexedImage& image, const std::string& s, int x, int y, int colour) const
    {
        for (char c : s) {
            const MonoGlyph* g = numbers.glyph(static_cast<unsigned char>(c));
            if (!g) continue;
            for (int gy = 0; gy < g->height; ++gy)
                for (int gx = 0; gx < g->width; ++gx)
                    if (g->ink(gx, gy) && x + gx >= 0 && y + gy >= 0 && x + gx < image.width && y + gy < image.height)
                        image.set(x + gx, y + gy, static_cast<std::uint8_t>(colour));
            x += g->width;
        }
    }
    // Centred in the box.
    void centred(IndexedImage& image, const std::string& s, int x0, int y0, int w, int h, int colour) const
    {
        text(image, s, x0 + (w - textWidth(s)) / 2, y0 + (h - numbers.height()) / 2, colour);
    }
};

void frame(IndexedImage& image, int x0, int y0, int x1, int y1, int topLeft, int bottomRight)
{
    fillRect(image, x0, y0, x1, y0, topLeft);
    fillRect(image, x0, y0, x0, y1, topLeft);
    fillRect(image, x0, y1, x1, y1, bottomRight);
    fillRect(image, x1, y0, x1, y1, bottomRight);
}

void raised(IndexedImage& image, int x0, int y0, int x1, int y1)
{
    fillRect(image, x0, y0, x1, y1, kGrey + kPlateFace);
    frame(image, x0, y0, x1, y1, kGrey + 1, kGrey + 11);
}

void sunken(IndexedImage& image, int x0, int y0, int x1, int y1, int fill)
{
    fillRect(image, x0, y0, x1, y1, fill);
    frame(image, x0, y0, x1, y1, kGrey + 11, kGrey + 2);
}

// An arrowhead with its tip at `tip` pointing along `dir`: dark outline,
// light inside.
void arrowHead(IndexedImage& image, Point2 tip, Point2 dir, double length, double halfWidth, int ramp)
{
    const Point2 side = perpendicular(dir);
    const Point2 back = tip - dir * length;
    fillPolygon(image, {tip + dir * 0.8, back + side * (halfWidth + 0.8) - dir * 0.6, back - side * (halfWidth + 0.8) - dir * 0.6},
                ramp + 7);
    fillPolygon(image, {tip - dir * 0.6, back + side * (halfWidth - 0.5), back - side * (halfWidth - 0.5)}, ramp + 2);
}

// An arc with an arrowhead at its end; angles in degrees, 0 to the right,
// growing clockwise on screen.
void arcArrow(IndexedImage& image, Point2 centre, double radius, double from, double to, double thickness, int ramp,
              double head)
{
    const double sense = to > from ? 1.0 : -1.0;
    // The shaft stops where the head begins.
    const double shaftEnd = to - sense * (head * 0.8 / radius) * 180.0 / kPi;
    CentreLine line;
    const int steps = 32;
    for (int i = 0; i <= steps; ++i) {
        const double a = (from + (shaftEnd - from) * i / steps) * kPi / 180.0;
        line.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    drawTube(image, Tube{line, thickness, ramp});
    const double a = shaftEnd * kPi / 180.0;
    const Point2 base{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
    const Point2 along{-std::sin(a) * sense, std::cos(a) * sense};
    arrowHead(image, base + along * head, along, head, head * 0.75, ramp);
}

// A straight arrow from a to b, its head at b.
void arrow(IndexedImage& image, Point2 a, Point2 b, double thickness, int ramp, double head)
{
    const Point2 dir = normalised(b - a);
    drawTube(image, Tube{{a, b - dir * head}, thickness, ramp});
    arrowHead(image, b, dir, head, head * 0.75, ramp);
}

// A straight arrow with heads at both ends.
void doubleArrow(IndexedImage& image, Point2 a, Point2 b, double thickness, int ramp, double head)
{
    const Point2 dir = normalised(b - a);
    drawTube(image, Tube{{a + dir * head, b - dir * head}, thickness, ramp});
    arrowHead(image, b, dir, head, head * 0.75, ramp);
    arrowHead(image, a, dir * -1.0, head, head * 0.75, ramp);
}

// The eraser, in a square of `size` pixels (the carried picture and the
// toggle's face).
IndexedImage eraser(int size)
{
    IndexedImage image(size, size, 0);
    const double s = size / 32.0;
    // A rubber block lying at a slant: a pink end and a blue sleeve.
    const Point2 c{16 * s, 17 * s};
    const Point2 dir = normalised(Point2{1, -0.75});
    const Point2 side = perpendicular(dir);
    const double half = 13 * s, width = 6.5 * s;
    const auto quad = [&](double a0, double a1, int colour) {
        fillPolygon(image,
                    {c + dir * a0 + side * width, c + dir * a1 + side * width, c + dir * a1 - side * width,
                     c + dir * a0 - side * width},
                    colour);
    };
    quad(-half - 1, half + 1, kInk);
    quad(-half, -half * 0.1, kPinkRamp + 1);
    quad(-half * 0.1, half, kBlueRamp + 3);
    // The light top edge of the block.
    fillPolygon(image,
                {c + dir * -half + side * -width, c + dir * half + side * -width, c + dir * half + side * (-width + 2 * s),
                 c + dir * -half + side * (-width + 2 * s)},
                kWhite);
    quad(half * 0.25, half * 0.35, kBlueRamp + 1);
    return image;
}

// A die with five pips, its corner lifted.
IndexedImage die(int size)
{
    IndexedImage image(size, size, 0);
    const double s = size / 32.0;
    const double r0 = 5 * s, r1 = 27 * s;
    paint(image, [&](Point2 p, int, int) {
        const double dx = std::max({r0 + 3 * s - p.x, 0.0, p.x - (r1 - 3 * s)});
        const double dy = std::max({r0 + 3 * s - p.y, 0.0, p.y - (r1 - 3 * s)});
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d > 3 * s + 0.5) return -1;
        if (d > 3 * s - 0.6 || p.x > r1 - 0.8 || p.y > r1 - 0.8) return kInk;
        return p.x + p.y > (r0 + r1) * 1.35 ? kGrey + 3 : kWhite;
    });
    const double pip = std::max(1.3, 2.4 * s);
    for (const Point2 at : {Point2{11, 11}, Point2{21, 11}, Point2{16, 16}, Point2{11, 21}, Point2{21, 21}})
        fillCircle(image, at * s, pip, kBlack);
    return image;
}

IndexedImage drawPanel(const Kit& kit)
{
    IndexedImage panel(kCsetPanelWidth, kCsetPanelHeight, kWood + 3);
    // Planks along the bench with a grain of noise.
    for (int y = 0; y < kCsetPanelHeight; ++y)
        for (int x = 0; x < kCsetPanelWidth; ++x) {
            const int plank = y / 16;
            const double grain = valueNoise2(x / 30.0 + plank * 7.0, y / 2.2, 23) + 0.35 * (hashUnit(x, y, 9) - 0.5);
            int shade = 3 + (grain > 0.35 ? -1 : grain < -0.35 ? 1 : 0) + (plank % 2);
            if (y % 16 == 15) shade = 6;
            panel.set(x, y, static_cast<std::uint8_t>(kWood + shade));
        }
    frame(panel, 0, 0, kCsetPanelWidth - 1, kCsetPanelHeight - 1, kWood + 1, kWood + 7);

    const int top = kCsetPanelTop;
    // The trays the controls sit in.
    sunken(panel, 1, 5, 41, 63 - 1, kTray);
    sunken(panel, 42, 1, 201, 62, kTray);
    sunken(panel, 204, 1, 415, 62, kTray);
    sunken(panel, 416, 3, 487, 62, kTray);
    sunken(panel, 524, 1, 637, 62, kTray);
    // The layer-select area and the status lines.
    sunken(panel, 250, 418 - top, 250 + 163, 418 - top + 43, kGrey + 10);
    sunken(panel, kStatusWellX0, kStatusWellY0 - top, kStatusWellX1, kStatusWellY1 - top, kStatusFill);
    // A brass plate on the bench between the trays.
    raised(panel, 490, 10, 521, 53);
    fillRect(panel, 491, 11, 520, 52, kYellowRamp + 4);
    frame(panel, 491, 11, 520, 52, kYellowRamp + 2, kYellowRamp + 6);
    kit.centred(panel, "CON-", 491, 14, 30, 7, kYellowRamp + 7);
    kit.centred(panel, "STRUC-", 491, 21, 30, 7, kYellowRamp + 7);
    kit.centred(panel, "TION", 491, 28, 30, 7, kYellowRamp + 7);
    kit.centred(panel, "SET", 491, 38, 30, 7, kYellowRamp + 7);

    for (const CsetControlPlace& c : csetControlPlaces()) {
        const int x0 = c.x, y0 = c.y - top, x1 = c.x + c.w - 1, y1 = c.y - top + c.h - 1;
        if (c.ownFace) sunken(panel, x0, y0, x1, y1, kWellFill);
        else raised(panel, x0, y0, x1, y1);
    }

    // The faces of the buttons that show the panel, each inside its button.
    const auto face = [&](const char* name) {
        for (const CsetControlPlace& c : csetControlPlaces())
            if (std::string(c.name) == name) return c;
        return csetControlPlaces().front();
    };
    const auto centreOf = [&](const CsetControlPlace& c) { return Point2{c.x + c.w / 2.0, c.y - top + c.h / 2.0}; };

    // Undo and redo: a hooked arrow back and forth.
    {
        const Point2 u = centreOf(face("UNDO")), r = centreOf(face("REDO"));
        arcArrow(panel, u + Point2{0.5, 1.5}, 4.2, 60, -180, 1.0, kBlueRamp, 3.5);
        arcArrow(panel, r + Point2{-0.5, 1.5}, 4.2, 120, 360, 1.0, kBlueRamp, 3.5);
    }
    // Turning and flipping the current object.
    {
        const Point2 l = centreOf(face("TURN_LEFT")), r = centreOf(face("TURN_RIGHT"));
        arcArrow(panel, l + Point2{0.5, 0.5}, 3.6, 90, -180, 0.9, kGreenRamp, 3.0);
        arcArrow(panel, r + Point2{-0.5, 0.5}, 3.6, 90, 360, 0.9, kGreenRamp, 3.0);
        const Point2 v = centreOf(face("FLIP_VERTICALLY")), h = centreOf(face("FLIP_HORIZONTALLY"));
        doubleArrow(panel, v + Point2{0, -5.5}, v + Point2{0, 5.5}, 0.9, kGreenRamp, 3.0);
        doubleArrow(panel, h + Point2{-5.5, 0}, h + Point2{5.5, 0}, 0.9, kGreenRamp, 3.0);
    }
    // Tile types: the word and four colour dots.
    {
        const CsetControlPlace c = face("TILE_TYPES");
        kit.text(panel, "TYPE", c.x + 4, c.y - top + 5, kInk);
        const int ramps[4] = {kGreenRamp, kRedRamp, kBlueRamp, kYellowRamp};
        for (int i = 0; i < 4; ++i) fillCircle(panel, Point2{c.x + 24.5 + (i % 2) * 4.5, c.y - top + 5.5 + (i / 2) * 4.5}, 1.9, ramps[i] + 2);
    }
    // The blocks palette: a little block of squares (it is never enabled).
    {
        const CsetControlPlace c = face("BLOCKS_PALETTE");
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                const int x = c.x + 5 + col * 8, y = c.y - top + 5 + row * 8;
                fillRect(panel, x, y, x + 7, y + 7, kInk);
                fillRect(panel, x + 1, y + 1, x + 6, y + 6, (row + col) % 2 ? kWood + 2 : kWood + 4);
            }
    }
    // The block menu: a dashed frame and the word.
    {
        const CsetControlPlace c = face("BLOCK_MENU");
        const int x0 = c.x + 4, y0 = c.y - top + 4, x1 = x0 + 11, y1 = y0 + 8;
        for (int x = x0; x <= x1; ++x)
            if ((x - x0) % 2 == 0) panel.set(x, y0, kRed), panel.set(x, y1, kRed);
        for (int y = y0; y <= y1; ++y)
            if ((y - y0) % 2 == 0) panel.set(x0, y, kRed), panel.set(x1, y, kRed);
        kit.text(panel, "BLOCKS", c.x + 21, c.y - top + 6, kInk);
    }
    // Eraser, random tile and random position.
    {
        const CsetControlPlace e = face("ERASER");
        overlay(panel, eraser(22), e.x + 4, e.y - top + 4);
        const CsetControlPlace r = face("RANDOM_TILE");
        overlay(panel, die(18), r.x + 4, r.y - top + 4);
        const CsetControlPlace p = face("RANDOM_POSITION");
        const Point2 c = centreOf(p);
        drawRing(panel, c, 6.5, 8.0, kRedRamp, 0);
        fillRect(panel, static_cast<int>(c.x) - 10, static_cast<int>(c.y), static_cast<int>(c.x) - 6, static_cast<int>(c.y), kRed);
        fillRect(panel, static_cast<int>(c.x) + 6, static_cast<int>(c.y), static_cast<int>(c.x) + 10, static_cast<int>(c.y), kRed);
        fillRect(panel, static_cast<int>(c.x), static_cast<int>(c.y) - 10, static_cast<int>(c.x), static_cast<int>(c.y) - 6, kRed);
        fillRect(panel, static_cast<int>(c.x), static_cast<int>(c.y) + 6, static_cast<int>(c.x), static_cast<int>(c.y) + 10, kRed);
        kit.text(panel, "?", static_cast<int>(c.x) - 1, static_cast<int>(c.y) - 2, kInk);
    }
    // Switch or turn: two arrows passing each other; flood fill: a bucket.
    {
        const Point2 s = centreOf(face("SWITCH_OR_TURN"));
        arrow(panel, s + Point2{-5.5, -3.5}, s + Point2{5.5, -3.5}, 0.9, kYellowRamp + 0, 3.0);
        arrow(panel, s + Point2{5.5, 3.5}, s + Point2{-5.5, 3.5}, 0.9, kRedRamp, 3.0);
        const Point2 f = centreOf(face("FLOOD_FILL"));
        fillPolygon(panel, {f + Point2{-5, -3}, f + Point2{4, -3}, f + Point2{3, 6}, f + Point2{-4, 6}}, kInk);
        fillPolygon(panel, {f + Point2{-4, -2}, f + Point2{3, -2}, f + Point2{2.2, 5}, f + Point2{-3.2, 5}}, kSteelRamp + 2);
        fillRect(panel, static_cast<int>(f.x) - 3, static_cast<int>(f.y) - 2, static_cast<int>(f.x) + 2, static_cast<int>(f.y), kBlueRamp + 3);
        fillCircle(panel, f + Point2{4.5, -6}, 1.6, kBlueRamp + 3);
        fillCircle(panel, f + Point2{5.5, -2.5}, 1.1, kBlueRamp + 3);
    }
    // The group menu: its name.
    {
        const CsetControlPlace g = face("GROUP_MENU");
        kit.centred(panel, "GROUP,", g.x, g.y - top + 3, g.w, 7, kInk);
        kit.centred(panel, "LEVEL, IO", g.x, g.y - top + 10, g.w, 7, kInk);
        kit.centred(panel, "MENU", g.x, g.y - top + 17, g.w, 7, kBlueRamp + 4);
    }
    // Information: a white i on a blue disc.
    {
        const Point2 c = centreOf(face("INFORMATION"));
        drawBall(panel, c, 10.5, kBlueRamp, 1);
        fillRect(panel, static_cast<int>(c.x) - 1, static_cast<int>(c.y) - 6, static_cast<int>(c.x), static_cast<int>(c.y) - 5, kWhite);
        fillRect(panel, static_cast<int>(c.x) - 1, static_cast<int>(c.y) - 2, static_cast<int>(c.x), static_cast<int>(c.y) + 6, kWhite);
        fillRect(panel, static_cast<int>(c.x) - 3, static_cast<int>(c.y) - 2, static_cast<int>(c.x) - 2, static_cast<int>(c.y) - 2, kWhite);
        fillRect(panel, static_cast<int>(c.x) - 3, static_cast<int>(c.y) + 6, static_cast<int>(c.x) + 2, static_cast<int>(c.y) + 6, kWhite);
    }
    // The change marker's slot.
    sunken(panel, kMarkerX - 1, kMarkerY - top - 1, kMarkerX + kMarkerW, kMarkerY - top + kMarkerH, kGrey + 10);
    return panel;
}

// A menu face: a raised plate with a raised button for each command.
IndexedImage drawMenuFace(const Kit& kit, int width, int height, const std::vector<CsetMenuButton>& buttons)
{
    IndexedImage face(width, height, kGrey + kPlateFace);
    frame(face, 0, 0, width - 1, height - 1, kGrey + 1, kGrey + 13);
    frame(face, 1, 1, width - 2, height - 2, kGrey + 2, kGrey + 10);
    for (const CsetMenuButton& b : buttons) {
        raised(face, b.x, b.y, b.x + b.w - 1, b.y + b.h - 1);
        // One or two lines, split at the first space.
        const std::string name = b.name;
        const auto space = name.find(' ');
        if (space == std::string::npos) {
            kit.centred(face, name, b.x, b.y, b.w, b.h, kInk);
        } else {
            kit.centred(face, name.substr(0, space), b.x, b.y + b.h / 2 - 7, b.w, 7, kInk);
            kit.centred(face, name.substr(space + 1), b.x, b.y + b.h / 2 + 1, b.w, 7, kInk);
        }
    }
    return face;
}

IndexedImage drawGroupMenu(const Kit& kit)
{
    IndexedImage face = drawMenuFace(kit, kGroupMenuWidth, kGroupMenuHeight, groupMenuButtons());
    // The column beside the commands: what the menu is for, top to bottom.
    sunken(face, 3, 3, 29, 149, kGrey + 7);
    const char* words[] = {"G", "R", "O", "U", "P", "", "L", "E", "V", "E", "L", "", "I", "O"};
    int y = 10;
    for (const char* w : words) {
        kit.centred(face, w, 3, y, 27, 7, kWhite);
        y += 9;
    }
    return face;
}

IndexedImage drawBlockMenu(const Kit& kit)
{
    IndexedImage face(kBlockMenuWidth, kBlockMenuHeight, kGrey + kPlateFace);
    frame(face, 0, 0, kBlockMenuWidth - 1, kBlockMenuHeight - 1, kGrey + 1, kGrey + 13);
    frame(face, 1, 1, kBlockMenuWidth - 2, kBlockMenuHeight - 2, kGrey + 2, kGrey + 10);
    for (const CsetMenuButton& b : blockMenuButtons()) {
        raised(face, b.x, b.y, b.x + b.w - 1, b.y + b.h - 1);
        const Point2 c{b.x + b.w / 2.0, b.y + b.h / 2.0};
        const std::string name = b.name;
        if (name == "ROTATE LEFT") arcArrow(face, c + Point2{0.5, 0.5}, 7, 90, -180, 1.4, kGreenRamp, 5.0);
        else if (name == "ROTATE RIGHT") arcArrow(face, c + Point2{-0.5, 0.5}, 7, 90, 360, 1.4, kGreenRamp, 5.0);
        else if (name == "FLIP V") doubleArrow(face, c + Point2{0, -9}, c + Point2{0, 9}, 1.4, kGreenRamp, 4.5);
        else if (name == "FLIP H") doubleArrow(face, c + Point2{-9, 0}, c + Point2{9, 0}, 1.4, kGreenRamp, 4.5);
        else kit.centred(face, name, b.x, b.y, b.w, b.h, kInk);
    }
    // The area between the turning and the cutting: a dashed block.
    for (int x = 60; x <= 75; ++x)
        if (x % 2 == 0) face.set(x, 8, kRed), face.set(x, 48, kRed);
    for (int y = 8; y <= 48; ++y)
        if (y % 2 == 0) face.set(60, y, kRed), face.set(75, y, kRed);
    return face;
}

// One frame of the Test button: a lamp of the ramp at a brightness (0 full
// .. 4 dim) over the word.
void testFrame(IndexedImage& strip, const Kit& kit, int index, int ramp, int dim)
{
    const int y0 = index * kTestFrameSize;
    fillRect(strip, 0, y0, kTestFrameSize - 1, y0 + kTestFrameSize - 1, kGrey + kPlateFace);
    const Point2 lamp{16, y0 + 12.5};
    fillCircle(strip, lamp, 10.5, kInk);
    drawBall(strip, lamp, 9.5, ramp, dim);
    if (dim <= 1) drawRing(strip, lamp, 9.6, 10.5, ramp, 0);
    // A play mark inside the lamp.
    fillPolygon(strip, {lamp + Point2{-3, -5}, lamp + Point2{5.5, 0}, lamp + Point2{-3, 5}}, dim <= 1 ? kWhite : ramp + 6);
    kit.centred(strip, "TEST", 0, y0 + 24, kTestFrameSize, 7, kInk);
}

IndexedImage drawTestStrip(const Kit& kit, int frames, const std::vector<std::pair<int, int>>& looks)
{
    IndexedImage strip(kTestFrameSize, kTestFrameSize * frames, 0);
    for (int i = 0; i < frames; ++i) testFrame(strip, kit, i, looks[static_cast<std::size_t>(i)].first, looks[static_cast<std::size_t>(i)].second);
    return strip;
}

}  // namespace

std::vector<IndexedImage> drawCsetPictures(const std::filesystem::path& assetsDir)
{
    Kit kit;
    kit.numbers = loadTextFont(assetsDir / "fonts" / "numbers.txt", 32, 126);
    std::vector<IndexedImage> pictures;
    pictures.push_back(drawPanel(kit));
    pictures.push_back(drawGroupMenu(kit));
    pictures.push_back(drawBlockMenu(kit));
    pictures.push_back(eraser(kCsetCarriedSize));
    pictures.push_back(die(kCsetCarriedSize));
    // Ready: the green lamp glows; unready: the red lamp blinks; the changes
    // pass through amber.
    pictures.push_back(drawTestStrip(kit, kTestStripFrames[0], {{kGreenRamp, 0}, {kGreenRamp, 1}, {kGreenRamp, 2}, {kGreenRamp, 1}}));
    pictures.push_back(drawTestStrip(kit, kTestStripFrames[1], {{kRedRamp, 0}, {kRedRamp, 0}, {kRedRamp, 3}, {kRedRamp, 3}}));
    pictures.push_back(drawTestStrip(kit, kTestStripFrames[2], {{kYellowRamp, 1}, {kGreenRamp, 2}}));
    pictures.push_back(drawTestStrip(kit, kTestStripFrames[3], {{kYellowRamp, 1}, {kRedRamp, 2}}));
    return pictures;
}

}  // namespace assetgen
