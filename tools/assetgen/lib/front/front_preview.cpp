/*
 * Builds two documentation PNGs from a built front-end datafile and the fonts of the global
 * datafile. writeFrontDocsPictures loads both files. writeTitleSheet composes the title screen
 * twice, with the main boards and with the group-select boards placed by the settings' frontend
 * values, and then lays out the picture objects with their numbers and names. writeCreditsSheet
 * draws the credits text in the enlarged second font, and the finished picture over raster bars.
 * Everything is drawn into 8-bit Allegro bitmaps, copied into an indexed image and written with
 * the datafile's own palette object, so each index drawn here is an entry of that palette.
 */
#include "tools/assetgen/lib/front/front_preview.h"

#include <allegro.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "ground/settings/settings.h"
#include "tools/assetgen/lib/allegro_handles.h"
#include "tools/assetgen/lib/front/front_credits.h"
#include "tools/assetgen/lib/front/front_layout.h"
#include "tools/assetgen/lib/front/front_superfowl.h"
#include "tools/assetgen/lib/global_datafile.h"
#include "tools/assetgen/lib/png_writer.h"

namespace assetgen {

namespace {

constexpr int kLabelInk = 3;     // white in the first palette
constexpr int kLabelShadow = 1;  // its darkest brown
// Entry 11 of the first palette, the dark brown 0x4E3018 among its single entries.
constexpr int kSheetGround = 11;

// A null result from load_datafile becomes an exception that names the path.
DatafilePtr load(const std::filesystem::path& path)
{
    DatafilePtr data(load_datafile(path.c_str()));
    if (!data) throw std::runtime_error("cannot load " + path.string());
    return data;
}

// The type is checked before the cast, so a wrong object number throws instead of being read as a
// BITMAP.
BITMAP* bitmapOf(const DATAFILE* d, int object)
{
    if (d[object].type != DAT_BITMAP) throw std::runtime_error("object " + std::to_string(object) + " is no bitmap");
    return static_cast<BITMAP*>(d[object].dat);
}

// The object is read as 256 Allegro RGB entries without a type check. Its components are copied as
// they are.
Palette paletteOf(const DATAFILE* d, int object)
{
    const RGB* rgb = static_cast<const RGB*>(d[object].dat);
    Palette p{};
    for (int i = 0; i < 256; ++i) p[i] = {rgb[i].r, rgb[i].g, rgb[i].b};
    return p;
}

// The bitmap is 8-bit here, so each getpixel value is a palette index.
IndexedImage toImage(BITMAP* bmp)
{
    IndexedImage img(bmp->w, bmp->h);
    for (int y = 0; y < bmp->h; ++y)
        for (int x = 0; x < bmp->w; ++x) img.set(x, y, static_cast<std::uint8_t>(getpixel(bmp, x, y)));
    return img;
}

// The shadow goes one pixel down and right first, and the ink is drawn over it. A background of -1
// leaves the pixels behind the text untouched.
void label(BITMAP* target, FONT* f, const std::string& text, int x, int y, int ink = kLabelInk, int shadow = kLabelShadow)
{
    textout_ex(target, f, text.c_str(), x + 1, y + 1, shadow, -1);
    textout_ex(target, f, text.c_str(), x, y, ink, -1);
}

// The first look of a strip.
void drawButton(BITMAP* target, BITMAP* strip, int x, int y)
{
    // A strip stacks three looks, so its top third is the normal look. It is drawn 2 pixels right
    // and down of the position given.
    BitmapPtr look(create_sub_bitmap(strip, 0, 0, strip->w, strip->h / 3));
    draw_sprite(target, look.get(), x + 2, y + 2);
}

struct PlacedButton {
    int object;
    IntCoord at;
};
struct PlacedBoard {
    int picture;
    IntCoord position;
    std::vector<PlacedButton> buttons;
};

// The clamp keeps any setting on one of objects 6-9. For example, 0 gives 6 and 7 gives 9.
int numbered(int boardNumber) { return kFrontBoard1 + std::clamp(boardNumber, 1, 4) - 1; }

// The title screen with one set of boards up, as the game draws it.
void drawTitle(BITMAP* target, const DATAFILE* d, bool groupSet)
{
    using namespace settings;
    const FrontLayout& l = frontLayout();
    blit(bitmapOf(d, kFrontBackground), target, 0, 0, 0, 0, kScreenWidth, kScreenHeight);
    std::vector<PlacedBoard> boards;
    // The first board of either list is the main board. The button numbers are the FrontObject
    // values 11-17 or 19-25.
    if (!groupSet) {
        boards = {{kFrontBoardMain, frontendboardmainpos, {}},
                  {kFrontBoardMaker, frontendboardvelmarlogopos, {}},
                  {numbered(frontendboardnumbertouseboardplay), frontendboardplaypos, {{11, frontendboardplaybuttonplay}}},
                  {numbered(frontendboardnumbertouseboardcsetsettings), frontendboardcsetsettingspos,
                   {{12, frontendboardcsetsettingsbuttoncset}, {13, frontendboardcsetsettingsbuttonsettings}}},
                  {numbered(frontendboardnumbertouseboardcreditsabout), frontendboardcreditsaboutpos,
                   {{14, frontendboardcreditsaboutbuttoncredits}, {15, frontendboardcreditsaboutbuttonabout}}},
                  {numbered(frontendboardnumbertouseboardhelpquit), frontendboardhelpquitpos,
                   {{16, frontendboardhelpquitbuttonhelp}, {17, frontendboardhelpquitbuttonquit}}}};
    } else {
        boards = {{kFrontBoardMain, frontendboardselectlevelpos, {}},
                  {kFrontBoardBack, frontendboardbackpos, {{19, frontendboardbackbuttonbackpos}}},
                  {numbered(frontendboardnumbertouseboardlevelgroupsboard1), frontendboardlevelgroups1pos,
                   {{20, frontendboardlevelgroupsbuttongroup1}, {21, frontendboardlevelgroupsbuttongroup2}}},
                  {numbered(frontendboardnumbertouseboardlevelgroupsboard2), frontendboardlevelgroups2pos,
                   {{22, frontendboardlevelgroupsbuttongroup3}, {23, frontendboardlevelgroupsbuttongroup4}}},
                  {numbered(frontendboardnumbertouseboardlevelgroupsboard3), frontendboardlevelgroups3pos,
                   {{24, frontendboardlevelgroupsbuttongroup5}}},
                  {numbered(frontendboardnumbertouseboardlevelgroupsboard4), frontendboardlevelgroups4pos,
                   {{25, frontendboardlevelgroupsbuttongrouploadandplay}}}};
    }
    for (std::size_t i = 0; i < boards.size(); ++i) {
        const PlacedBoard& b = boards[i];
        // Board x is relative to the pole centre, and y is absolute. Boards later in the list are
        // drawn over earlier ones.
        const int x = l.poleCentreX + b.position.x, y = b.position.y;
        draw_sprite(target, bitmapOf(d, b.picture), x, y);
        // Only the first board carries the logo or, in the group set, the select picture.
        if (i == 0) {
            if (groupSet) draw_sprite(target, bitmapOf(d, kFrontSelectPicture), x + l.selectPictureX, y + l.selectPictureY);
            else draw_sprite(target, bitmapOf(d, kFrontLogo), x + l.logoX, y + l.logoY);
        }
        for (const PlacedButton& button : b.buttons) drawButton(target, bitmapOf(d, button.object), x + button.at.x, y + button.at.y);
    }
    // The cover is drawn after all the boards, so it lies over them where they meet.
    draw_sprite(target, bitmapOf(d, kFrontCover), l.coverX, l.coverY);
    if (!groupSet) {
        // The eggs sit at fixed offsets from where the superfowl stop: the chicken egg at
        // (chickenX+143, chickenY+58) and the duck egg at (duckX-24, duckY+54). They are drawn
        // before the fowl, so the fowl cover them.
        draw_sprite(target, bitmapOf(d, kFrontChickenEgg), l.chickenX + 83 + 60, l.chickenY + 28 + 30);
        draw_sprite(target, bitmapOf(d, kFrontDuckEgg), l.duckX + 21 - 45, l.duckY + 24 + 30);
    }
    draw_sprite(target, bitmapOf(d, kFrontSuperchicken), l.chickenX, l.chickenY);
    draw_sprite(target, bitmapOf(d, kFrontSuperduck), l.duckX, l.duckY);
}

void writeTitleSheet(const DATAFILE* d, FONT* f, const std::filesystem::path& out)
{
    // Two screens side by side with 8-pixel margins: 8+640+8+640+8 = 1304 = 2*640+24.
    const int w = 2 * kScreenWidth + 24, h = 1060;
    BitmapPtr sheet = makeBitmap(w, h, kSheetGround);
    BitmapPtr screen = makeBitmap(kScreenWidth, kScreenHeight, 0);
    drawTitle(screen.get(), d, false);
    blit(screen.get(), sheet.get(), 0, 0, 8, 8, kScreenWidth, kScreenHeight);
    // The same screen bitmap is reused; drawTitle blits the whole background first, so nothing of
    // the first drawing remains.
    drawTitle(screen.get(), d, true);
    blit(screen.get(), sheet.get(), 0, 0, kScreenWidth + 16, 8, kScreenWidth, kScreenHeight);

    // Every picture object with its number.
    int x = 8, y = kScreenHeight + 24, rowHeight = 0;
    // Objects flow left to right and wrap before crossing the 8-pixel right margin; a new row
    // starts 22 below the tallest bitmap-plus-label of the row. The label sits at y, the frame at
    // y+11 and the picture at y+12.
    auto place = [&](int object, const std::string& name) {
        BITMAP* bmp = bitmapOf(d, object);
        if (x + bmp->w + 8 > w) {
            x = 8;
            y += rowHeight + 22;
            rowHeight = 0;
        }
        label(sheet.get(), f, std::to_string(object) + " " + name, x, y);
        rect(sheet.get(), x - 1, y + 11, x + bmp->w, y + 12 + bmp->h, kLabelShadow);
        draw_sprite(sheet.get(), bmp, x, y + 12);
        if (object == kFrontSuperchicken || object == kFrontSuperduck) {
            const HitRect r = object == kFrontSuperchicken ? kChickenHit : kDuckHit;
            // The hit rectangles are outlined in entry 7, a yellow, relative to the picture's
            // corner.
            rect(sheet.get(), x + r.x, y + 12 + r.y, x + r.x + r.w - 1, y + 12 + r.y + r.h - 1, 7);
        }
        rowHeight = std::max(rowHeight, bmp->h + 12);
        // The step is the wider of the picture and the name plus 24, plus a 12-pixel gap.
        x += std::max(bmp->w, text_length(f, name.c_str()) + 24) + 12;
    };
    for (int object : {kFrontLogo, kFrontSelectPicture, kFrontBoardMain, kFrontBoardMaker, kFrontBoardBack})
        place(object, get_datafile_property(&d[object], DAT_NAME));
    for (int object = kFrontBoard1; object < kFrontBoard1 + kBoardNumbers; ++object)
        place(object, get_datafile_property(&d[object], DAT_NAME));
    place(kFrontCover, "BOARD_COVER");
    for (const ButtonSpec& spec : buttonSpecs()) place(spec.object, spec.label);
    for (int object : {kFrontSuperchicken, kFrontSuperduck, kFrontChickenEgg, kFrontDuckEgg})
        place(object, get_datafile_property(&d[object], DAT_NAME));
    writeIndexedPng(out, toImage(sheet.get()), paletteOf(d, kFrontPalette));
}

// The credits as the game rolls them (without the waves), and the finished
// picture over its raster bars.
void writeCreditsSheet(const DATAFILE* d, FONT* second, const std::filesystem::path& out)
{
    const int w = 2 * kScreenWidth + 24, h = kScreenHeight + 16;
    BitmapPtr sheet = makeBitmap(w, h, 0);
    blit(bitmapOf(d, kFrontCreditsBackground), sheet.get(), 0, 0, 8, 8, kScreenWidth, kScreenHeight);
    // The text is built from the object's bytes and its size, so it needs no terminator.
    const std::string text(static_cast<const char*>(d[kFrontCreditsText].dat), d[kFrontCreditsText].size);
    BitmapPtr glyph = makeBitmap(8, 8, 0);
    // At most 29 lines of 34 characters, and only whole lines; a trailing partial line is skipped.
    for (int line = 0; line < 29 && (line + 1) * kCreditsLineLength <= static_cast<int>(text.size()); ++line)
        for (int col = 0; col < kCreditsLineLength; ++col) {
            const char ch[2] = {text[line * kCreditsLineLength + col], 0};
            if (ch[0] == ' ') continue;
            clear_to_color(glyph.get(), 0);
            textout_ex(glyph.get(), second, ch, 0, 0, 15, 0);
            for (int gy = 0; gy < 16; ++gy)
                for (int gx = 0; gx < 16; ++gx)
                    if (getpixel(glyph.get(), gx / 2, gy / 2) == 15)
                        putpixel(sheet.get(), 8 + 48 + col * 16 + gx, 8 + 16 + line * 16 + gy, (line * 16 + gy + 40) % 256);
        }
    // The finished screen: bars below the picture, the picture's ink in a band of colours.
    BITMAP* fin = bitmapOf(d, kFrontFinishedPicture);
    const int ox = kScreenWidth + 16;
    // For example, a picture 300 high gives cy = 240 + 175 = 415.
    const int cy = kScreenHeight / 2 + (fin->h + 50) / 2;
    for (int j = 0; j < 6; ++j) {
        // Six bars 48 apart start 120 above cy. Each bar is 32 rows whose shade climbs 0..15 and
        // falls back 15..0 (r=16 gives 15). They use blocks j*3%16: 0, 3, 6, 9, 12 and 15.
        const int c = cy - 120 + j * 48;
        for (int r = 0; r < 32; ++r) hline(sheet.get(), ox, 8 + c - 16 + r, ox + kScreenWidth - 1, 16 * (j * 3 % 16) + (r <= 15 ? r : 31 - r));
    }
    for (int y = 0; y < fin->h; ++y)
        for (int x = 0; x < fin->w; ++x) {
            // Index 0 is left transparent. Index 15, the ink, becomes (y+20)%256, a band running
            // down through every block; other indices are kept.
            const int v = getpixel(fin, x, y);
            if (v == 0) continue;
            putpixel(sheet.get(), ox + 88 + x, 8 + 40 + y, v == 15 ? (y + 20) % 256 : v);
        }
    writeIndexedPng(out, toImage(sheet.get()), paletteOf(d, kFrontCreditsPalette));
}

}  // namespace

void writeFrontDocsPictures(const std::filesystem::path& frontDatafile, const std::filesystem::path& globalDatafile,
                            const std::filesystem::path& outputDir)
{
    const DatafilePtr front = load(frontDatafile);
    const DatafilePtr global = load(globalDatafile);
    // The main font labels the title sheet; the second font draws the credits.
    FONT* second = static_cast<FONT*>(global.get()[kGlobalSecondFont].dat);
    FONT* main = static_cast<FONT*>(global.get()[kGlobalMainFont].dat);
    writeTitleSheet(front.get(), main, outputDir / "front-objects.png");
    writeCreditsSheet(front.get(), second, outputDir / "front-credits.png");
}

}  // namespace assetgen
