/*
 * Builds the cpgame datafile's objects and draws the docs picture of the game panel.
 * buildGameDatafile pairs each picture from drawGamePictures with the name at the same index of
 * gameLayout. writeGameDocsPicture loads the built datafile and cpglobal's fonts. It draws the
 * panel with drawPanel at 1x, then again at 2x with outlines over the places from the layout, then
 * the control strips, and saves a PNG. Places are given in screen coordinates, so every step that
 * draws on the panel subtracts kPanelTop to make them relative to the panel.
 */
#include "tools/assetgen/lib/game/game_datafile.h"

#include <allegro.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "tools/assetgen/lib/game/game_layout.h"
#include "tools/assetgen/lib/game/game_pictures.h"
#include "tools/assetgen/lib/palette_entries.h"
#include "tools/assetgen/lib/tiles/tiles_preview_support.h"

namespace assetgen {

using tilepreview::label;
using tilepreview::loadDatafile;
using tilepreview::loadPreviewKit;

std::vector<DatafileObject> buildGameDatafile(const std::filesystem::path& assetsDir)
{
    std::vector<IndexedImage> pictures = drawGamePictures(assetsDir);
    std::vector<DatafileObject> objects;
    const auto& layout = gameLayout();
    // Assumes drawGamePictures returns at least one picture per layout entry, in layout order;
    // each picture is moved into its object.
    for (std::size_t i = 0; i < layout.size(); ++i) objects.push_back(bitmapObject(layout[i].name, std::move(pictures[i])));
    return objects;
}

namespace {

constexpr int kScale = 2;
constexpr int kMargin = 12;
constexpr int kBackground = 139;
constexpr int kOutline = 7;  // yellow

// Datafile entry n viewed as a bitmap; the caller must pass an index that holds one.
BITMAP* object(DATAFILE* data, int n) { return static_cast<BITMAP*>(data[n].dat); }

// The panel as the game draws it at the start of a level: background, the
// speed plate masked over it, the level's name, every counter with a
// number, the clock, the speed and the controls in their normal look.
void drawPanel(BITMAP* target, DATAFILE* game, const tilepreview::PreviewKit& kit, int x0, int y0)
{
    blit(object(game, kGamePanel), target, 0, 0, x0, y0, kPanelWidth, kPanelHeight);
    // The speed plate is masked over the background so its transparent pixels leave the background
    // showing.
    masked_blit(object(game, kGamePanelPicture), target, 0, 0, x0 + kPanelPictureX, y0 + kPanelPictureY - kPanelTop,
                kPanelPictureWidth, kPanelPictureHeight);
    textout_ex(target, kit.label, "Level crossing", x0, y0, kBlack, kWhite);
    int n = 0;
    for (const CounterPlace& place : counterPlaces()) {
        const int x = x0 + place.x, y = y0 + place.y - kPanelTop;
        blit(object(game, place.icon), target, 0, 0, x, y, kCounterIconWidth, kCounterIconHeight);
        char number[8];
        // n++ is tested before the chosen branch reads n, so the first four counters show 12, 2,
        // 3, 12; %4u right-aligns them in four places.
        std::snprintf(number, sizeof number, "%4u", static_cast<unsigned>(n++ % 3 == 0 ? 12 : n % 5));
        textout_ex(target, kit.numbers, number, x + 2, y + 17, kWhite, kBlack);
    }
    for (const ControlPlace& place : controlPlaces()) {
        // Only the normal look at the strip's left is copied, inset 2 px into its place.
        BITMAP* strip = object(game, int{kGameFirstControl} + place.control);
        masked_blit(strip, target, 0, 0, x0 + place.x + 2, y0 + place.y + 2 - kPanelTop, place.faceWidth,
                    place.faceHeight);
    }
    // The bar at speed 60 of a level of speed 60, the speed and the clock.
    const ControlPlace& bar = controlPlaces()[kControlSpeedBar];
    // 20 px in colour 45 then 40 px in white, inside the bar's 1 px border.
    rectfill(target, x0 + bar.x + 1, y0 + bar.y + 1 - kPanelTop, x0 + bar.x + 20, y0 + bar.y + 5 - kPanelTop, 45);
    rectfill(target, x0 + bar.x + 21, y0 + bar.y + 1 - kPanelTop, x0 + bar.x + 60, y0 + bar.y + 5 - kPanelTop, kWhite);
    textout_ex(target, kit.numbers, " 60", x0 + kSpeedNumberX, y0 + kSpeedNumberY - kPanelTop + 2, 5, -1);
    // The clock text goes into a half-width, 9-row bitmap and is then doubled both ways onto the
    // panel.
    BitmapPtr clock = makeBitmap(kClockWidth / 2, 9, 0);
    textout_ex(clock.get(), kit.label, "   0:38", 0, 0, kWhite, -1);
    masked_stretch_blit(clock.get(), target, 0, 0, clock->w, clock->h, x0 + kClockX + 1, y0 + kClockY - kPanelTop + 1,
                        clock->w * 2, clock->h * 2);
}

void outline(BITMAP* target, int x, int y, int w, int h, int x0, int y0)
{
    // Places are in layout units; both corners scale by kScale and the far edge moves in by 1, so
    // the box covers exactly the 2x area.
    rect(target, x0 + x * kScale, y0 + y * kScale, x0 + (x + w) * kScale - 1, y0 + (y + h) * kScale - 1, kOutline);
}

}  // namespace

void writeGameDocsPicture(const std::filesystem::path& gameDatafile, const std::filesystem::path& globalDatafile,
                          const std::filesystem::path& outputDir)
{
    const auto kit = loadPreviewKit(globalDatafile);
    DatafilePtr game = loadDatafile(gameDatafile, kGameObjectCount);
    const int wide = kPanelWidth * kScale + 2 * kMargin;
    // Leaves room for the 1x and 2x panels (3 panel heights), four margins and 40 px for labels
    // before the strips.
    const int stripsTop = kMargin * 4 + kPanelHeight * (1 + kScale) + 40;
    const int height = stripsTop + kButtonFaceHeight * 3 * kScale + 40;
    BitmapPtr sheet = makeBitmap(wide, height, kBackground);

    label(sheet.get(), kit->label, "The panel as the game lays it out (1x):", kMargin, 2);
    drawPanel(sheet.get(), game.get(), *kit, kMargin, kMargin + 4);

    const int bigTop = kMargin * 3 + kPanelHeight + 4;
    label(sheet.get(), kit->label, "At 2x, with its parts (counter icons by number, controls by name):", kMargin,
          bigTop - kMargin - 2);
    BitmapPtr panel = makeBitmap(kPanelWidth, kPanelHeight, 0);
    drawPanel(panel.get(), game.get(), *kit, 0, 0);
    stretch_blit(panel.get(), sheet.get(), 0, 0, kPanelWidth, kPanelHeight, kMargin, bigTop, kPanelWidth * kScale,
                 kPanelHeight * kScale);
    // Shifting y0 up by kPanelTop*kScale lands the screen-coordinate places on the 2x panel drawn
    // at bigTop.
    const int x0 = kMargin, y0 = bigTop - kPanelTop * kScale;
    for (const CounterPlace& place : counterPlaces()) {
        outline(sheet.get(), place.x, place.y, kCounterIconWidth, kCounterIconHeight, x0, y0);
        label(sheet.get(), kit->numbers, std::to_string(place.icon), x0 + place.x * kScale + 2, y0 + place.y * kScale + 2);
    }
    outline(sheet.get(), kClockX, kClockY, kClockWidth, kClockHeight, x0, y0);
    outline(sheet.get(), kSpeedNumberX, kSpeedNumberY, kSpeedNumberWidth, kSpeedNumberHeight, x0, y0);
    outline(sheet.get(), kPanelPictureX, kPanelPictureY, kPanelPictureWidth, kPanelPictureHeight, x0, y0);
    // Labels the speed plate with its object number.
    label(sheet.get(), kit->numbers, "17", x0 + kPanelPictureX * kScale + 2, y0 + kPanelPictureY * kScale + 2);
    // Controls are outlined 4 px bigger than their face, matching the 2 px inset drawPanel uses.
    for (const ControlPlace& place : controlPlaces())
        outline(sheet.get(), place.x, place.y, place.faceWidth + 4, place.faceHeight + 4, x0, y0);

    label(sheet.get(), kit->label, "The controls' strips at 2x: normal, hover and pressed looks (objects 18-26):",
          kMargin, stripsTop - kMargin - 2);
    int x = kMargin;
    for (const ControlPlace& place : controlPlaces()) {
        BITMAP* strip = object(game.get(), int{kGameFirstControl} + place.control);
        masked_stretch_blit(strip, sheet.get(), 0, 0, strip->w, strip->h, x, stripsTop, strip->w * kScale,
                            strip->h * kScale);
        label(sheet.get(), kit->numbers, place.name, x, stripsTop + strip->h * kScale + 4);
        // Advance by the wider of the strip and its name, plus 16 px.
        x += std::max(strip->w * kScale, text_length(kit->numbers, place.name)) + 16;
    }
    // The output directory is created before the save so a missing docs folder does not stop it.
    std::filesystem::create_directories(outputDir);
    tilepreview::savePicture(sheet.get(), *kit, outputDir / "game-panel.png");
}

}  // namespace assetgen
