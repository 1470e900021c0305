/*
 * Renders a documentation sheet of every sprite picture from built Allegro datafiles and saves it
 * as an indexed PNG. The sheet's height must be known before its bitmap is made, so each drawing
 * routine runs twice with the same layout logic: once with draw false to measure, and once to
 * draw. The two passes must stay in step. The top holds the pipe strip on the game's boards; below
 * it, every picture of spriteLayout gets a band of wood shade showing its frames at 1x and 3x.
 * Finally each pixel is copied into an IndexedImage and written out with the datafile's palette.
 */
#include "tools/assetgen/lib/sprites/sprites_preview.h"

#include <allegro.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "tools/assetgen/lib/allegro_handles.h"
#include "tools/assetgen/lib/global_datafile.h"
#include "tools/assetgen/lib/png_writer.h"
#include "tools/assetgen/lib/sprites/sprites_layout.h"
#include "tools/assetgen/lib/sprites/sprites_radioactive.h"
#include "tools/assetgen/lib/palette_entries.h"

namespace assetgen {

namespace {

constexpr int kDarkWood = 246;
constexpr int kPlainWood = 241;
constexpr int kSheetWidth = 1280;
constexpr int kMargin = 8;
constexpr int kFramesX = 200;  // where the frames of a row start
constexpr int kGap = 3;


// The returned pointer owns the datafile; a failed load throws with the path.
DatafilePtr load(const std::filesystem::path& path)
{
    DatafilePtr data(load_datafile(path.c_str()));
    if (!data) throw std::runtime_error("cannot load " + path.string());
    return data;
}

// The level background: the board sheet laid out the way the game does it.
void drawBoards(BITMAP* target, BITMAP* sheet)
{
    // Board tiles are 32 pixels square. The sheet column is x % 2, and the row starts at offset 9,
    // shifts by 5 every two columns and wraps at 16. Example: tile 3,0 takes sheet column 1, row
    // 14.
    for (int y = 0; y * 32 < target->h; ++y)
        for (int x = 0; x * 32 < target->w; ++x)
            blit(sheet, target, (x % 2) * 32, ((y + 9 + (x / 2) * 5) % 16) * 32, x * 32, y * 32, 32, 32);
}

void label(BITMAP* target, FONT* f, const std::string& text, int x, int y)
{
    // A black copy one pixel down and right acts as a shadow. Background -1 draws the text without
    // a box behind it.
    textout_ex(target, f, text.c_str(), x + 1, y + 1, kBlack, -1);
    textout_ex(target, f, text.c_str(), x, y, kWhite, -1);
}

// One frame, magnified, in a thin box that shows the frame's size.
void drawFrame(BITMAP* target, BITMAP* picture, int frameY, int w, int h, int x, int y, int scale)
{
    // Frames are stacked vertically in the picture, so frame i starts at i * h. The sub-bitmap
    // shares the picture's pixels.
    BitmapPtr frame(create_sub_bitmap(picture, 0, frameY, w, h));
    if (scale == 1) {
        draw_sprite(target, frame.get(), x, y);
        return;
    }
    // The box sits one pixel outside the magnified frame. Masked drawing leaves colour 0
    // transparent, so the background shows through.
    rect(target, x - 1, y - 1, x + w * scale, y + h * scale, kDarkWood);
    masked_stretch_blit(frame.get(), target, 0, 0, w, h, x, y, w * scale, h * scale);
}

// Lays the frames of one picture out in rows; returns the height used. With
// `draw` false it only measures.
int layOutPicture(BITMAP* target, FONT* f, const SpritePicture& p, BITMAP* picture, int top, bool draw)
{
    const int w = p.frameWidth, h = p.frameHeight, frames = p.frames();
    if (draw) label(target, f, std::to_string(p.object) + " " + p.name, kMargin, top);
    int x = kFramesX, y = top, rowHeight = std::max(h, text_height(f));
    // place lays out frames left to right from kFramesX and wraps to a new row when a cell would
    // pass the right margin. Cells are w + 3 wide at 1x and 3w + 6 at 3x. After a wrap, rowHeight
    // restarts from 0 and grows to the tallest frame plus 2.
    const auto place = [&](int scale) {
        const int cellW = w * scale + (scale == 1 ? kGap : 2 * kGap);
        for (int i = 0; i < frames; ++i) {
            if (x + cellW > kSheetWidth - kMargin) {
                x = kFramesX;
                y += rowHeight + kGap;
                rowHeight = 0;
            }
            if (draw) drawFrame(target, picture, i * h, w, h, x, y + (scale == 1 ? 0 : 1), scale);
            x += cellW;
            rowHeight = std::max(rowHeight, h * scale + 2);
        }
    };
    place(1);
    // The 3x frames follow on the same row after a 12-pixel gap if all of them fit there;
    // otherwise they start a new row.
    const int rest = frames * (3 * w + 2 * kGap);
    if (x + 4 * kGap + rest > kSheetWidth - kMargin) {
        x = kFramesX;
        y += rowHeight + kGap;
        rowHeight = 0;
    } else {
        x += 4 * kGap;
    }
    place(3);
    // The returned height includes a 6-pixel gap below the last row.
    return y + rowHeight + 2 * kGap - top;
}

// Fowl walking right along a steel pipe, then their radioactive copies, at
// 1x and at 3x: how they look in a level.
int drawPipeStrip(BITMAP* target, FONT* f, DATAFILE* sprites, int top, bool draw)
{
    constexpr int kPipeHeight = 12;
    const int right = 5;  // direction: right
    // Each of the two rows is tall enough for a 3x fowl. Measuring returns the same total as
    // drawing.
    const int rowH = 3 * kFowlFrameHeight + 8;
    if (!draw) return 2 * (rowH + kMargin) + text_height(f) + kMargin;
    label(target, f, "Walking along a pipe (the radioactive kinds recoloured as docs/sprites.md proposes)", kMargin, top);
    top += text_height(f) + kMargin / 2;
    for (int scale = 1; scale <= 3; scale += 2) {
        const int pipeH = kPipeHeight * scale;
        const int rowTop = top + (scale == 1 ? 0 : rowH + kMargin);
        const int centre = rowTop + rowH / 2;
        // A plain steel pipe: light in the middle, darker to the edges.
        static const int steel[6] = {94, 92, 90, 89, 90, 92};
        for (int i = 0; i < pipeH; ++i) {
            // band is the distance to the nearer pipe edge, scaled to 0..5, so edge rows use
            // steel[5] and the middle rows use the low entries. Example at 1x with a 12-pixel
            // pipe: row 0 gives band 0, and row 5 gives 5 * 6 / 7 = 4.
            const int band = std::min(i, pipeH - 1 - i) * 6 / std::max(1, pipeH / 2 + 1);
            hline(target, kMargin, centre - pipeH / 2 + i, kSheetWidth - kMargin, steel[5 - std::min(band, 5)]);
        }
        int x = kMargin + 4;
        for (int radioactive = 0; radioactive < 2; ++radioactive)
            for (int g = 0; g < kFowlGroups; ++g) {
                // The layout holds kDirections pictures per fowl group, so this picks each group's
                // right-facing picture.
                const SpritePicture& p = spriteLayout()[static_cast<std::size_t>(kSpriteFowl + g * kDirections + right)];
                auto* picture = static_cast<BITMAP*>(sprites[p.object].dat);
                const int shown = scale == 1 ? 4 : 2;  // what fits the sheet's width
                for (int i = 0; i < shown; ++i) {
                    // Picks frames spread evenly over the cycle. With 8 frames and 4 shown, that
                    // is frames 0, 2, 4 and 6.
                    const int frameIndex = i * p.frames() / shown;
                    BitmapPtr frame(create_sub_bitmap(picture, 0, frameIndex * p.frameHeight, p.frameWidth, p.frameHeight));
                    // The copy is needed because recolourRadioactive writes pixels, and writing
                    // through a sub-bitmap would change the datafile's own picture.
                    BitmapPtr copy = makeBitmap(p.frameWidth, p.frameHeight, 0);
                    blit(frame.get(), copy.get(), 0, 0, 0, 0, p.frameWidth, p.frameHeight);
                    if (radioactive) recolourRadioactive(copy.get(), frameIndex);
                    // Hotspot 7,5: the path point lies between rows 4 and 5.
                    masked_stretch_blit(copy.get(), target, 0, 0, p.frameWidth, p.frameHeight, x,
                                        centre - 5 * scale, p.frameWidth * scale, p.frameHeight * scale);
                    x += (p.frameWidth + 4) * scale;
                }
                // An extra gap separates the fowl groups.
                x += 6 * scale;
            }
        // After the fowl, the eggs show only their first right-facing frame.
        for (int e = 0; e < kEggKinds; ++e) {
            const SpritePicture& p = spriteLayout()[static_cast<std::size_t>(kSpriteEggs + e * kDirections + right)];
            BitmapPtr frame(create_sub_bitmap(static_cast<BITMAP*>(sprites[p.object].dat), 0, 0, p.frameWidth, p.frameHeight));
            masked_stretch_blit(frame.get(), target, 0, 0, p.frameWidth, p.frameHeight, x, centre - 3 * scale,
                                p.frameWidth * scale, p.frameHeight * scale);
            x += (p.frameWidth + 3) * scale;
        }
    }
    return 2 * (rowH + kMargin) + text_height(f) + kMargin;
}

Palette toPalette(const RGB* pal)
{
    // Components are copied as they are, without rescaling.
    Palette p{};
    for (int i = 0; i < 256; ++i)
        p[i] = Rgb6{static_cast<std::uint8_t>(pal[i].r), static_cast<std::uint8_t>(pal[i].g),
                    static_cast<std::uint8_t>(pal[i].b)};
    return p;
}

}  // namespace

void writeSpriteDocsPicture(const std::filesystem::path& spriteDatafile, const std::filesystem::path& globalDatafile,
                            const std::filesystem::path& outputDir)
{
    DatafilePtr global = load(globalDatafile);
    DatafilePtr sprites = load(spriteDatafile);
    // A datafile's object array ends with a DAT_END entry. Finding one before kGlobalObjectCount
    // therefore means objects are missing.
    for (int i = 0; i < kGlobalObjectCount; ++i)
        if (global.get()[i].type == DAT_END) throw std::runtime_error(globalDatafile.string() + " has too few objects");
    const auto& layout = spriteLayout();
    // Every layout object must be a bitmap, because the later casts to BITMAP rely on it.
    for (const SpritePicture& p : layout)
        if (sprites.get()[p.object].type != DAT_BITMAP)
            throw std::runtime_error(spriteDatafile.string() + ": object " + std::to_string(p.object) + " is no bitmap");

    const auto* pal = static_cast<const RGB*>(global.get()[kGlobalPalette].dat);
    auto* font = static_cast<FONT*>(global.get()[kGlobalMainFont].dat);
    auto* boards = static_cast<BITMAP*>(global.get()[kGlobalBoards].dat);

    const auto pictureOf = [&](const SpritePicture& p) { return static_cast<BITMAP*>(sprites.get()[p.object].dat); };
    // Measuring pass: the pipe strip, then each picture plus the gap between bands.
    int height = kMargin + drawPipeStrip(nullptr, font, sprites.get(), 0, false);
    for (const SpritePicture& p : layout) height += layOutPicture(nullptr, font, p, pictureOf(p), 0, false) + kGap;
    height += kMargin;

    BitmapPtr sheet = makeBitmap(kSheetWidth, height, kPlainWood);
    // y is the top of the catalogue: the top margin plus the pipe strip's height.
    int y = kMargin + drawPipeStrip(nullptr, font, sprites.get(), 0, false);
    {
        // drawBoards fills its whole target. The boards are therefore drawn into a strip exactly y
        // pixels high and copied in, which leaves the catalogue area plain.
        BitmapPtr strip = makeBitmap(kSheetWidth, y, 0);
        drawBoards(strip.get(), boards);
        blit(strip.get(), sheet.get(), 0, 0, 0, 0, kSheetWidth, y);
    }
    drawPipeStrip(sheet.get(), font, sprites.get(), kMargin, true);
    // The catalogue lies on plain wood shades, every other picture a little
    // darker, so that the sheet stays small.
    for (const SpritePicture& p : layout) {
        const int used = layOutPicture(nullptr, font, p, pictureOf(p), y, false);
        // Each band covers the picture's measured height plus a gap. The picture itself is drawn
        // kGap lower, so the gap falls above it.
        rectfill(sheet.get(), 0, y, kSheetWidth - 1, y + used + kGap - 1, p.object % 2 ? kPlainWood : kPlainWood + 1);
        layOutPicture(sheet.get(), font, p, pictureOf(p), y + kGap, true);
        y += used + kGap;
    }

    IndexedImage image(sheet->w, sheet->h);
    for (int yy = 0; yy < sheet->h; ++yy)
        for (int xx = 0; xx < sheet->w; ++xx) image.set(xx, yy, static_cast<std::uint8_t>(getpixel(sheet.get(), xx, yy)));
    std::filesystem::create_directories(outputDir);
    writeIndexedPng(outputDir / "sprites.png", image, toPalette(pal));
}

}  // namespace assetgen
