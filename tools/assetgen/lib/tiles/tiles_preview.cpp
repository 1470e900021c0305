/*
 * Builds two documentation sheets from the built datafiles. It loads the preview kit and both
 * datafiles, writes tiles.png itself and hands tiles-recoloured.png to the recoloured-sheet
 * writer. The contact sheet is sized before it is drawn: drawFaces first runs with a null sheet
 * and draw false only to measure how far its rows reach. Then the bitmap is made at that height,
 * the tile grid is drawn ten cells to a row, and drawFaces runs again to paint the face runs below
 * the grid.
 */
#include "tools/assetgen/lib/tiles/tiles_preview.h"

#include <string>

#include "tools/assetgen/lib/tiles/tiles_layout.h"
#include "tools/assetgen/lib/tiles/tiles_preview_recoloured.h"
#include "tools/assetgen/lib/tiles/tiles_preview_support.h"

namespace assetgen {

using namespace tilepreview;

namespace {

constexpr int kMargin = 8;
constexpr int kColumns = 10;
// A cell holds the 32-pixel 1x square, an 8-pixel gap and the 64-pixel 2x square, 104 pixels plus
// slack. Its height of 86 fits the 12-pixel label and the 64-pixel square.
constexpr int kCellWidth = 116;
constexpr int kCellHeight = 86;
constexpr int kLabelHeight = 12;
constexpr int kDarkWood = 246;
constexpr int kPlainWood = 241;

// One object: its number, then the picture at 1x and at 2x on the boards,
// obstacles at the inset the level drawing puts them at.
void drawCell(BITMAP* sheet, const PreviewKit& kit, BITMAP* picture, int object, int x, int y)
{
    label(sheet, kit.label, std::to_string(object), x, y);
    const int top = y + kLabelHeight;
    // Only pictures narrower than 32 are shifted by obstacleInset, and the shift doubles for the
    // 2x copy.
    const int inset = picture->w < 32 ? obstacleInset(object) : 0;
    drawBoards(sheet, kit, x, top, 1, 1);
    drawInScheme(sheet, picture, 0, x + inset, top + inset, kit);
    const int left2 = x + 32 + 8;
    drawBoards(sheet, kit, left2, top, 1, 1, 2);
    drawInSchemeScaled(sheet, picture, 0, left2 + 2 * inset, top + 2 * inset, 2, kit);
    // The frame sits one pixel outside the 64-pixel 2x area, from left2 - 1 to left2 + 64.
    rect(sheet, left2 - 1, top - 1, left2 + 64, top + 64, kDarkWood);
}

// The four runs of face frames over the incubator pictures they appear on.
int drawFaces(BITMAP* sheet, const PreviewKit& kit, DATAFILE* tiles, DATAFILE* faces, int y, bool draw)
{
    static const char* const kRuns[2][2] = {{"hatching, chicken mode", "hatching, duck mode (sad)"},
                                            {"disappearing, chicken mode", "disappearing, duck mode (sad)"}};
    // A row is a 12-pixel caption, the 64-pixel doubled frames and 10 pixels of spacing, 86 in
    // all. y advances by it even when nothing is drawn, so the measuring pass and the drawing pass
    // end at the same height.
    const int rowHeight = kLabelHeight + 64 + 10;
    if (draw) label(sheet, kit.title, "cptanim.dat: incubator faces over pictures 165 and 166", kMargin, y);
    y += 18;
    for (int animation = 0; animation < 2; ++animation)
        for (int set = 0; set < 2; ++set) {
            if (draw) {
                const int first = faceObject(animation, set, 0);
                label(sheet, kit.label,
                      "objects " + std::to_string(first) + "-" + std::to_string(first + 11) + ": " +
                          kRuns[animation][set],
                      kMargin, y);
                for (int frame = 0; frame < kFaceFrames; ++frame) {
                    // Frames stand 70 pixels apart, which is 64 wide plus a 6-pixel gap.
                    const int x = kMargin + frame * 70;
                    // Each frame is composed at 32x32 (board, incubator picture, face, then
                    // overlay on top) and only then doubled onto the sheet. The duck incubator is
                    // drawn in scheme row 12 and the chicken one in row 0.
                    BitmapPtr square = makeBitmap(32, 32, 0);
                    drawBoards(square.get(), kit, 0, 0, 1, 1);
                    if (set == 0) drawInScheme(square.get(), bitmapOf(tiles, kIncubatorChickenPicture), 0, 0, 0, kit);
                    else drawInScheme(square.get(), bitmapOf(tiles, kIncubatorDuckPicture), 12, 0, 0, kit);
                    draw_sprite(square.get(), bitmapOf(faces, faceObject(animation, set, frame)), 0, 0);
                    draw_sprite(square.get(), bitmapOf(tiles, kIncubatorOverlayPicture), 0, 0);
                    stretch_blit(square.get(), sheet, 0, 0, 32, 32, x, y + kLabelHeight, 64, 64);
                }
            }
            y += rowHeight;
        }
    return y;
}

void writeContactSheet(const PreviewKit& kit, DATAFILE* tiles, DATAFILE* faces, const std::filesystem::path& path)
{
    // Rounds up, so for example 221 pictures would take 23 rows.
    const int rows = (kTilePictureCount + kColumns - 1) / kColumns;
    const int width = 2 * kMargin + kColumns * kCellWidth;
    // The faces start below the 18-pixel title line, the grid rows and one margin.
    const int facesTop = kMargin + 18 + rows * kCellHeight + kMargin;
    // Measuring pass only: a null sheet with draw false returns the bottom y without touching any
    // bitmap.
    const int height = drawFaces(nullptr, kit, tiles, faces, facesTop, false) + kMargin;
    BitmapPtr sheet = makeBitmap(width, height, kPlainWood);
    label(sheet.get(), kit.title, "cptiles.dat: objects 0-219 at 1x and 2x", kMargin, kMargin);
    for (int object = 0; object < kTilePictureCount; ++object)
        drawCell(sheet.get(), kit, bitmapOf(tiles, object), object, kMargin + (object % kColumns) * kCellWidth,
                 kMargin + 18 + (object / kColumns) * kCellHeight);
    drawFaces(sheet.get(), kit, tiles, faces, facesTop, true);
    savePicture(sheet.get(), kit, path);
}

}  // namespace

void writeTileDocsPictures(const std::filesystem::path& tileDatafile, const std::filesystem::path& animationDatafile,
                           const std::filesystem::path& globalDatafile, const std::filesystem::path& outputDir)
{
    const std::unique_ptr<PreviewKit> kit = loadPreviewKit(globalDatafile);
    DatafilePtr tiles = loadDatafile(tileDatafile, kTilePictureCount);
    DatafilePtr faces = loadDatafile(animationDatafile, kAnimationPictureCount);
    // Both sheets share one kit and the same loaded datafiles, which are released only after both
    // writes return.
    writeContactSheet(*kit, tiles.get(), faces.get(), outputDir / "tiles.png");
    writeRecolouredSheet(*kit, tiles.get(), faces.get(), outputDir / "tiles-recoloured.png");
}

}  // namespace assetgen
