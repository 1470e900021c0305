/*
 * Loads a built global datafile with Allegro, checks that its first objects exist and have the
 * expected types, then draws reference pictures of its palette, its three fonts and its board
 * sheet. Each picture is drawn into an 8-bit Allegro bitmap in palette indices and saved as an
 * indexed PNG whose colours come from the datafile's own palette, so what is drawn is exactly what
 * the game's palette shows. The palette, font and bitmap pointers are borrowed from the loaded
 * datafile, so every picture is written while writeGlobalDocsPictures still holds it.
 */
#include "tools/assetgen/lib/docs_pictures.h"

#include <allegro.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/assetgen/lib/allegro_handles.h"
#include "tools/assetgen/lib/global_datafile.h"
#include "tools/assetgen/lib/png_writer.h"
#include "tools/assetgen/lib/palette_entries.h"

namespace assetgen {

namespace {

// Standard palette entries used for the pictures' own chrome.
constexpr int kGreyLightVery = 129;
constexpr int kGreyDarkVery = 139;


// Components are copied unchanged, so they stay in Allegro's 0..63 palette range.
Palette toPalette(const RGB* pal)
{
    Palette p{};
    for (int i = 0; i < 256; ++i)
        p[i] = Rgb6{static_cast<std::uint8_t>(pal[i].r), static_cast<std::uint8_t>(pal[i].g),
                    static_cast<std::uint8_t>(pal[i].b)};
    return p;
}

// Every pixel value is taken as a palette index and cut to a byte, so the bitmap is expected to
// hold 8-bit indices.
void savePng(BITMAP* bmp, const Palette& palette, const std::filesystem::path& path)
{
    IndexedImage image(bmp->w, bmp->h);
    for (int y = 0; y < bmp->h; ++y)
        for (int x = 0; x < bmp->w; ++x) image.set(x, y, static_cast<std::uint8_t>(getpixel(bmp, x, y)));
    writeIndexedPng(path, image, palette);
}

// Text magnified by an integer factor, transparent background.
void textScaled(BITMAP* target, FONT* f, const std::string& text, int x, int y, int scale, int colour)
{
    // The text is drawn at 1:1 onto a scratch bitmap cleared to 0 and then stretched with
    // masked_stretch_blit, which skips colour 0 and so leaves the target showing through; max(1,
    // ...) keeps the scratch bitmap valid for empty text.
    const int w = std::max(1, text_length(f, text.c_str()));
    const int h = text_height(f);
    BitmapPtr glyphs = makeBitmap(w, h, 0);
    textout_ex(glyphs.get(), f, text.c_str(), 0, 0, colour, -1);
    masked_stretch_blit(glyphs.get(), target, 0, 0, w, h, x, y, w * scale, h * scale);
}

// Weighted brightness with 30/59/11 weights, compared with half of the 0..63 range times 100:
// white (63,63,63) gives 6300 and gets a black label, pure red (63,0,0) gives 1890 and gets a
// white one.
bool isLight(const RGB& c)
{
    return c.r * 30 + c.g * 59 + c.b * 11 > 32 * 100;
}

void writePalettePicture(FONT* numbers, const RGB* pal, const std::filesystem::path& path)
{
    // A 16 by 16 grid whose two halves are split by a wider gap: 14 ordinary gaps plus one block
    // gap, giving 8+576+28+8+8 = 628 by 8+416+30+8 = 462 pixels.
    constexpr int kCellW = 36, kCellH = 26, kGap = 2, kBlockGap = 8, kMargin = 8;
    const int width = 2 * kMargin + 16 * kCellW + 14 * kGap + kBlockGap;
    const int height = 2 * kMargin + 16 * kCellH + 15 * kGap;
    BitmapPtr bmp = makeBitmap(width, height, kGreyDarkVery);
    for (int i = 0; i < 256; ++i) {
        const int column = i % 16;
        // From column 8 on, one ordinary gap is swapped for the block gap: column 7 ends at x 309
        // and column 8 starts at 8 + 8*38 + 6 = 318, leaving 8 clear pixels.
        const int x = kMargin + column * (kCellW + kGap) + (column >= 8 ? kBlockGap - kGap : 0);
        const int y = kMargin + (i / 16) * (kCellH + kGap);
        // Each cell is filled with its own index, so cell i shows palette colour i.
        rectfill(bmp.get(), x, y, x + kCellW - 1, y + kCellH - 1, i);
        const std::string label = std::to_string(i);
        textScaled(bmp.get(), numbers, label, x + 3, y + 3, 2, isLight(pal[i]) ? kBlack : kWhite);
    }
    savePng(bmp.get(), toPalette(pal), path);
}

struct TextRow {
    std::string text;
    int scale;
};

void writeFontPicture(FONT* title, FONT* f, const std::string& heading, const RGB* pal,
                      const std::filesystem::path& path)
{
    std::vector<std::string> charset;
    // The printable characters are cut into lines of 32; the `ch <= kLastPrintable` test shortens
    // the last line instead of running past the end.
    for (std::uint32_t first = kFirstPrintable; first <= kLastPrintable; first += 32) {
        std::string line;
        for (std::uint32_t ch = first; ch < first + 32 && ch <= kLastPrintable; ++ch) line += static_cast<char>(ch);
        charset.push_back(line);
    }
    const std::string sample = "The quick brown fox jumps over the lazy dog. 0123:45/-6789 ABCDEF";
    std::vector<TextRow> rows;
    // The rows are every charset line at 1x, the sample sentence, then every charset line again at
    // 2x; the picture's width is the widest of these rows or of the heading.
    for (const auto& line : charset) rows.push_back({line, 1});
    rows.push_back({sample, 1});
    for (const auto& line : charset) rows.push_back({line, 2});

    constexpr int kMargin = 8, kRowGap = 4;
    const int titleH = text_height(title) + 2 * kRowGap;
    int width = text_length(title, heading.c_str());
    int height = titleH;
    for (const auto& r : rows) {
        width = std::max(width, text_length(f, r.text.c_str()) * r.scale);
        height += text_height(f) * r.scale + kRowGap;
    }
    // A band of light text on black shows that glyphs take any colour.
    height += text_height(f) + 3 * kRowGap;
    width += 2 * kMargin;
    height += 2 * kMargin;

    BitmapPtr bmp = makeBitmap(width, height, kGreyLightVery);
    int y = kMargin;
    // The heading is drawn unscaled in the title font, which the caller sets to the main font for
    // every picture.
    textout_ex(bmp.get(), title, heading.c_str(), kMargin, y, kBlack, -1);
    y += titleH;
    for (const auto& r : rows) {
        textScaled(bmp.get(), f, r.text, kMargin, y, r.scale, kBlack);
        y += text_height(f) * r.scale + kRowGap;
    }
    // The band spans the full width, margins included, and starts right below the last row's
    // trailing gap.
    rectfill(bmp.get(), 0, y, width - 1, y + text_height(f) + 2 * kRowGap - 1, kBlack);
    textout_ex(bmp.get(), f, sample.c_str(), kMargin, y + kRowGap, kYellow, -1);
    savePng(bmp.get(), toPalette(pal), path);
}

// The sheet itself, and a level background laid out the way the game picks
// pieces: column x mod 2, row (y + 9 + (x div 2) * 5) mod 16.
void writeBoardsPicture(BITMAP* sheet, const RGB* pal, const std::filesystem::path& path)
{
    // The sheet is copied at the left, then a 12 by 16 grid of 32-pixel pieces is placed 16 pixels
    // to its right; the height is the taller of the sheet and the 512-pixel grid.
    constexpr int kColumns = 12, kRows = 16, kGap = 16;
    const int width = sheet->w + kGap + kColumns * 32;
    const int height = std::max(sheet->h, kRows * 32);
    BitmapPtr bmp = makeBitmap(width, height, kBlack);
    blit(sheet, bmp.get(), 0, 0, 0, 0, sheet->w, sheet->h);
    const int left = sheet->w + kGap;
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x) {
            // Each pair of columns shifts the row by 5: at y 0, columns 0-1 take sheet row 9,
            // columns 2-3 row 14, columns 4-5 row (9+10) mod 16 = 3.
            const int row = (y + 9 + (x / 2) * 5) % 16;
            // Every source rectangle lies inside the sheet only if it holds two 32-pixel columns
            // and 16 rows of pieces.
            blit(sheet, bmp.get(), (x % 2) * 32, row * 32, left + x * 32, y * 32, 32, 32);
        }
    savePng(bmp.get(), toPalette(pal), path);
}

void expectType(const DATAFILE& object, int type, const char* what)
{
    if (object.type != type) throw std::runtime_error(std::string("object for the ") + what + " has the wrong type");
}

}  // namespace

void writeGlobalDocsPictures(const std::filesystem::path& globalDatafile, const std::filesystem::path& outputDir)
{
    std::unique_ptr<DATAFILE, DatafileDeleter> data(load_datafile(globalDatafile.c_str()));
    if (!data) throw std::runtime_error("cannot load " + globalDatafile.string());
    // The loop stops at the first DAT_END terminator it meets, so it never reads past the end of a
    // short datafile.
    for (int i = 0; i < kGlobalObjectCount; ++i)
        if (data.get()[i].type == DAT_END) throw std::runtime_error(globalDatafile.string() + " has too few objects");
    expectType(data.get()[kGlobalPalette], DAT_PALETTE, "palette");
    expectType(data.get()[kGlobalSecondFont], DAT_FONT, "second font");
    expectType(data.get()[kGlobalMainFont], DAT_FONT, "main font");
    expectType(data.get()[kGlobalNumberFont], DAT_FONT, "number font");
    expectType(data.get()[kGlobalBoards], DAT_BITMAP, "boards");

    // These pointers refer into `data` and are valid only until it is unloaded at the end of this
    // function.
    const auto* pal = static_cast<const RGB*>(data.get()[kGlobalPalette].dat);
    auto* second = static_cast<FONT*>(data.get()[kGlobalSecondFont].dat);
    auto* mainFont = static_cast<FONT*>(data.get()[kGlobalMainFont].dat);
    auto* numbers = static_cast<FONT*>(data.get()[kGlobalNumberFont].dat);
    auto* boards = static_cast<BITMAP*>(data.get()[kGlobalBoards].dat);

    std::filesystem::create_directories(outputDir);
    writePalettePicture(numbers, pal, outputDir / "palette.png");
    // With a font 8 pixels high this gives, for example, "Main font (object 2), 8 pixels high".
    const auto heading = [](const char* name, FONT* f) {
        return std::string(name) + ", " + std::to_string(text_height(f)) + " pixels high";
    };
    writeFontPicture(mainFont, mainFont, heading("Main font (object 2)", mainFont), pal, outputDir / "font-main.png");
    writeFontPicture(mainFont, second, heading("Second font (object 1)", second), pal, outputDir / "font-second.png");
    writeFontPicture(mainFont, numbers, heading("Number font (object 3)", numbers), pal, outputDir / "font-number.png");
    writeBoardsPicture(boards, pal, outputDir / "boards.png");
}

}  // namespace assetgen
