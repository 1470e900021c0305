#include "tools/assetgen/lib/game/game_pictures.h"

#include <stdexcept>
#include <string>

#include "tools/assetgen/lib/game/game_layout.h"
#include "tools/assetgen/lib/palette_entries.h"
#include "tools/assetgen/lib/sprites/sprites_datafile.h"
#include "tools/assetgen/lib/sprites/sprites_layout.h"
#include "tools/assetgen/lib/sprites/sprites_source.h"
#include "tools/assetgen/lib/tiles/tiles_painter.h"
#include "tools/assetgen/lib/value_noise.h"

namespace assetgen {

namespace {

// The panel is brushed steel in the grey ramp 128-143 (light to dark).
constexpr int kGrey = 128;
constexpr int kPlate = kGrey + 6;
constexpr int kTray = kGrey + 9;
constexpr int kWell = kGrey + 15;
constexpr int kIconBack = kGrey + 12;
constexpr int kGreenRamp = 96;
constexpr int kEggRamps[4] = {96, 16, 48, 56};
constexpr int kIvoryRamp = 152;

constexpr int kRight = 5;  // Direction right, frame 0 of every picture

// A frame cut from the top of a sprite picture.
IndexedImage firstFrame(const IndexedImage& picture, int height)
{
    IndexedImage frame(picture.width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < picture.width; ++x) frame.set(x, y, picture.at(x, y));
    return frame;
}

IndexedImage doubled(const IndexedImage& image)
{
    IndexedImage out(image.width * 2, image.height * 2);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.set(x, y, image.at(x / 2, y / 2));
    return out;
}

// Moves every pixel of the green ramp onto another ramp, shade for shade.
IndexedImage onRamp(IndexedImage image, int ramp)
{
    for (std::uint8_t& p : image.pixels)
        if (p >= kGreenRamp && p < kGreenRamp + 8) p = static_cast<std::uint8_t>(ramp + p - kGreenRamp);
    return image;
}

// A frame of one pixel: light top and left, dark bottom and right (raised),
// or the other way round (sunken).
void bevel(IndexedImage& image, int x0, int y0, int x1, int y1, int light, int dark)
{
    fillRect(image, x0, y0, x1, y0, light);
    fillRect(image, x0, y0, x0, y1, light);
    fillRect(image, x0, y1, x1, y1, dark);
    fillRect(image, x1, y0, x1, y1, dark);
}

void sunkenArea(IndexedImage& image, int x0, int y0, int x1, int y1, int fill)
{
    fillRect(image, x0, y0, x1, y1, fill);
    bevel(image, x0, y0, x1, y1, kGrey + 12, kGrey + 2);
}

struct Art {
    TextPictureSet panel;
    TextPictureSet tiles;  // the small pictures on the tiles
    std::vector<IndexedImage> sprites;

    const IndexedImage& piece(const std::string& name) const { return panel.image(name); }
    IndexedImage chicken() const { return firstFrame(sprites[kSpriteFowl + kRight], kFowlFrameHeight); }
    IndexedImage duck() const { return firstFrame(sprites[kSpriteFowl + 2 * kDirections + kRight], kFowlFrameHeight); }
    IndexedImage egg(int kind) const
    {
        return firstFrame(sprites[kSpriteEggs + kind * kDirections + kRight], kEggFrameHeight);
    }
};

// Icon: the art on a dark ground in rows 0-15, the black strip for the
// number below, and a thin frame that keeps neighbouring icons apart.
IndexedImage iconGround()
{
    IndexedImage icon(kCounterIconWidth, kCounterIconHeight, kIconBack);
    fillRect(icon, 0, kCounterArtRows, kCounterIconWidth - 1, kCounterIconHeight - 1, kBlack);
    bevel(icon, 0, 0, kCounterIconWidth - 1, kCounterArtRows - 1, kGrey + 10, kGrey + 14);
    return icon;
}

// A short steel pipe across the bottom of the art.
void pipeAcross(IndexedImage& icon)
{
    drawTube(icon, Tube{{{0, 13.0}, {20, 13.0}}, 2.5, 88});
}

IndexedImage incubatorWith(const Art& art, int ramp, const std::vector<IndexedImage>& eggs)
{
    IndexedImage icon = iconGround();
    const IndexedImage box = onRamp(art.piece("incubator"), ramp);
    overlay(icon, box, 1, 0);
    if (eggs.size() == 1) {
        overlay(icon, eggs[0], 7, 5);
    } else {
        // Four small eggs: the first rows of each, two by two.
        for (std::size_t i = 0; i < eggs.size(); ++i) {
            IndexedImage small(6, 5);
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 6; ++x) small.set(x, y, eggs[i].at(x + 1, y + 1));
            overlay(icon, small, 5 + static_cast<int>(i % 2) * 5, 4 + static_cast<int>(i / 2) * 4);
        }
    }
    return icon;
}

std::vector<IndexedImage> drawIcons(const Art& art)
{
    std::vector<IndexedImage> icons;
    std::vector<IndexedImage> allEggs;
    for (int e = 0; e < 4; ++e) allEggs.push_back(art.egg(e));

    // 1: the chickens tap: its valve on the pipe with the chicken's head.
    IndexedImage tap = iconGround();
    drawTube(tap, Tube{{{0, 9.5}, {20, 9.5}}, 3.0, 88});
    overlay(tap, art.piece("valve"), 2, 1);
    overlay(tap, art.tiles.image("tap-chicken"), 6, 6);
    icons.push_back(tap);
    // 2: a chicken on its way to the finishing flag.
    IndexedImage needed = iconGround();
    overlay(needed, art.piece("flag"), 12, 1);
    overlay(needed, art.chicken(), 1, 4);
    icons.push_back(needed);
    // 3: a chicken on the pipes.
    IndexedImage chickens = iconGround();
    pipeAcross(chickens);
    overlay(chickens, art.chicken(), 3, 1);
    icons.push_back(chickens);
    // 4: eggs of all four colours.
    IndexedImage eggs = iconGround();
    for (int e = 0; e < 4; ++e) overlay(eggs, allEggs[static_cast<std::size_t>(e)], 2 + (e % 2) * 8, 1 + (e / 2) * 7);
    icons.push_back(eggs);
    // 5-8: one egg of each colour, doubled.
    for (int e = 0; e < 4; ++e) {
        IndexedImage one = iconGround();
        overlay(one, doubled(allEggs[static_cast<std::size_t>(e)]), 2, 1);
        icons.push_back(one);
    }
    // 9: an incubator holding eggs of every colour; 10-13: one per colour.
    icons.push_back(incubatorWith(art, kGrey, allEggs));
    for (int e = 0; e < 4; ++e) icons.push_back(incubatorWith(art, kEggRamps[e], {allEggs[static_cast<std::size_t>(e)]}));
    // 14: a duck on the pipes; 15: a duck's egg; 16: a duck's egg incubating.
    IndexedImage ducks = iconGround();
    pipeAcross(ducks);
    overlay(ducks, art.duck(), 3, 1);
    icons.push_back(ducks);
    IndexedImage duckEgg = iconGround();
    overlay(duckEgg, doubled(art.egg(kDuckEggKind)), 2, 1);
    icons.push_back(duckEgg);
    icons.push_back(incubatorWith(art, kIvoryRamp, {art.egg(kDuckEggKind)}));
    return icons;
}

IndexedImage drawPanelBackground()
{
    IndexedImage panel(kPanelWidth, kPanelHeight, kPlate);
    // Brushed steel: streaks along the panel.
    for (int y = 0; y < kPanelHeight; ++y)
        for (int x = 0; x < kPanelWidth; ++x) {
            const double streak = valueNoise2(x / 40.0, y * 1.0, 17) + 0.4 * (hashUnit(x, y, 5) - 0.5);
            panel.set(x, y, static_cast<std::uint8_t>(kPlate + (streak > 0.45 ? -1 : streak < -0.45 ? 1 : 0)));
        }
    bevel(panel, 0, 0, kPanelWidth - 1, kPanelHeight - 1, kGrey + 1, kGrey + 13);
    bevel(panel, 1, 1, kPanelWidth - 2, kPanelHeight - 2, kGrey + 3, kGrey + 10);
    const int top = kPanelTop;
    // The counters' tray, with grooves between the groups of counters.
    sunkenArea(panel, 4, kChickenRowY - top - 3, 338, kPanelHeight - 3, kTray);
    for (int x : {60, 120, 216}) fillRect(panel, x, kChickenRowY - top, x, kPanelHeight - 6, kGrey + 12);
    for (int x : {61, 121, 217}) fillRect(panel, x, kChickenRowY - top, x, kPanelHeight - 6, kGrey + 6);
    // The controls' tray.
    sunkenArea(panel, 341, 6, 513, kPanelHeight - 3, kGrey + 8);
    // The clock's and the speed number's wells: their backgrounds are taken
    // from here whenever the numbers change.
    sunkenArea(panel, kClockX - 2, kClockY - top - 2, kClockX + kClockWidth + 1, kClockY - top + kClockHeight, kWell);
    sunkenArea(panel, kSpeedNumberX - 2, kSpeedNumberY - top - 2, kSpeedNumberX + kSpeedNumberWidth + 1,
               kSpeedNumberY - top + kSpeedNumberHeight + 1, kWell);
    return panel;
}

// Picture 17, masked over the panel: the speed plate with its label, the
// rim of the speed bar's slot and the marks for 0, 60, 120 and 180.
IndexedImage drawSpeedPlate(const Art& art)
{
    IndexedImage plate(kPanelPictureWidth, kPanelPictureHeight, 0);
    const int ox = kPanelPictureX, oy = kPanelPictureY;
    // The label, in the number font's capitals drawn as a picture.
    overlay(plate, art.piece("speed-label"), 4, kSpeedNumberY - oy + 2);
    // The slot the bar lies in, one pixel round the button.
    const ControlPlace& bar = controlPlaces()[kControlSpeedBar];
    const int bx = bar.x - ox, by = bar.y - oy, bw = bar.faceWidth + 4, bh = bar.faceHeight + 4;
    bevel(plate, bx - 1, by - 1, bx + bw, by + bh, kGrey + 12, kGrey + 2);
    for (int speed = 0; speed <= 180; speed += 60) {
        const int x = bx + 1 + speed / 3 - (speed == 180 ? 1 : 0);
        fillRect(plate, x, by + bh + 2, x, by + bh + 3, kBlack);
    }
    return plate;
}

// A button's three looks stacked: normal (raised), hover (lighter), pressed
// (sunken, the face one pixel down and right).
IndexedImage drawButtonStrip(const IndexedImage& face, int width, int height)
{
    IndexedImage strip(width, height * 3);
    const int faces[3] = {kGrey + 4, kGrey + 1, kGrey + 7};
    for (int look = 0; look < 3; ++look) {
        const int y0 = look * height, y1 = y0 + height - 1;
        fillRect(strip, 0, y0, width - 1, y1, faces[look]);
        if (look == 2) bevel(strip, 0, y0, width - 1, y1, kGrey + 13, kGrey + 2);
        else bevel(strip, 0, y0, width - 1, y1, kGrey, kGrey + 12);
        const int shift = look == 2 ? 1 : 0;
        overlay(strip, face, (width - face.width) / 2 + shift, y0 + (height - face.height) / 2 + shift);
    }
    return strip;
}

// The bar's strip: transparent in every look. The game draws the bar and
// makes the button masked, so that the toolkit's redraws leave it alone.
IndexedImage drawSpeedBarStrip(int width, int height) { return IndexedImage(width, height * 3, 0); }

}  // namespace

std::vector<IndexedImage> drawGamePictures(const std::filesystem::path& assetsDir)
{
    Art art;
    art.panel = loadTextPictures(assetsDir / "game" / "panel.txt");
    art.tiles = loadTextPictures(assetsDir / "tiles" / "pictures" / "icons.txt");
    art.sprites = drawSpritePictures(assetsDir / "sprites");

    std::vector<IndexedImage> pictures;
    pictures.push_back(drawPanelBackground());
    for (IndexedImage& icon : drawIcons(art)) pictures.push_back(std::move(icon));
    pictures.push_back(drawSpeedPlate(art));
    static const char* const kFaces[kControlCount] = {"minus", "plus",  "to-minimum", "to-maximum", "",
                                                      "release", "info", "pause",      "quit"};
    for (const ControlPlace& place : controlPlaces()) {
        if (place.control == kControlSpeedBar) pictures.push_back(drawSpeedBarStrip(place.faceWidth, place.faceHeight));
        else pictures.push_back(drawButtonStrip(art.piece(kFaces[place.control]), place.faceWidth, place.faceHeight));
    }

    const auto& layout = gameLayout();
    if (pictures.size() != layout.size()) throw std::logic_error("game pictures and layout differ in number");
    for (std::size_t i = 0; i < layout.size(); ++i)
        if (pictures[i].width != layout[i].width || pictures[i].height != layout[i].height)
            throw std::logic_error(layout[i].name + " is " + std::to_string(pictures[i].width) + "x" +
                                   std::to_string(pictures[i].height) + ", should be " +
                                   std::to_string(layout[i].width) + "x" + std::to_string(layout[i].height));
    return pictures;
}

}  // namespace assetgen
