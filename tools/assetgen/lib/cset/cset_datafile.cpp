/*
 * Builds the construction-set datafile objects and draws a documentation sheet from built ones.
 * buildCsetDatafile pairs each csetLayout() entry with the picture at the same index.
 * writeCsetDocsPicture stacks four bands on one 8-bit sheet: the panel at 1x, the panel at 2x with
 * outlined controls, a numbered legend, and objects 1 to 8 magnified. It then saves the sheet as
 * cset-panel.png.
 */
#include "tools/assetgen/lib/cset/cset_datafile.h"

#include <allegro.h>

#include <algorithm>
#include <string>

#include "tools/assetgen/lib/cset/cset_layout.h"
#include "tools/assetgen/lib/cset/cset_pictures.h"
#include "tools/assetgen/lib/tiles/tiles_preview_support.h"

namespace assetgen {

using tilepreview::label;
using tilepreview::loadDatafile;
using tilepreview::loadPreviewKit;

std::vector<DatafileObject> buildCsetDatafile(const std::filesystem::path& assetsDir)
{
    std::vector<IndexedImage> pictures = drawCsetPictures(assetsDir);
    std::vector<DatafileObject> objects;
    const auto& layout = csetLayout();
    // Pictures must come in layout order, with at least one per entry.
    for (std::size_t i = 0; i < layout.size(); ++i) objects.push_back(bitmapObject(layout[i].name, std::move(pictures[i])));
    return objects;
}

namespace {

constexpr int kScale = 2;
constexpr int kMargin = 12;
constexpr int kBackground = 139;
constexpr int kOutline = 7; // yellow

BITMAP* object(DATAFILE* data, int n) { return static_cast<BITMAP*>(data[n].dat); }

void outline(BITMAP* target, int x, int y, int w, int h, int x0, int y0)
{
    // rect is inclusive, hence the -1: a control at x 560 with width 28 spans x0 + 1120 to x0 +
    // 1175, exactly 56 pixels.
    rect(target, x0 + x * kScale, y0 + y * kScale, x0 + (x + w) * kScale - 1, y0 + (y + h) * kScale - 1, kOutline);
}

void magnified(BITMAP* source, BITMAP* target, int x, int y, int scale = kScale)
{
    // The mask colour 0 is skipped, so the sheet background shows through.
    masked_stretch_blit(source, target, 0, 0, source->w, source->h, x, y, source->w * scale, source->h * scale);
}

}  // namespace

void writeCsetDocsPicture(const std::filesystem::path& csetDatafile, const std::filesystem::path& globalDatafile,
                          const std::filesystem::path& outputDir)
{
    const auto kit = loadPreviewKit(globalDatafile);
    DatafilePtr cset = loadDatafile(csetDatafile, kCsetObjectCount);
    const int wide = kCsetPanelWidth * kScale + 2 * kMargin;
    // The bands stack downward: the 1x panel, the 2x panel, ten legend rows of 12 pixels, then the
    // pieces.
    const int bigTop = kMargin * 3 + kCsetPanelHeight + 4;
    const int legendTop = bigTop + kCsetPanelHeight * kScale + 16;
    const int legendRows = 10;
    const int piecesTop = legendTop + legendRows * 12 + 20;
    const int height = piecesTop + kGroupMenuHeight * kScale + 40;
    BitmapPtr sheet = makeBitmap(wide, height, kBackground);

    label(sheet.get(), kit->label, "The panel picture (object 0) at 1x:", kMargin, 2);
    blit(object(cset.get(), kCsetPanel), sheet.get(), 0, 0, kMargin, kMargin + 4, kCsetPanelWidth, kCsetPanelHeight);

    label(sheet.get(), kit->label, "At 2x, the 29 controls outlined with their place in the panel's list:", kMargin,
          bigTop - kMargin - 2);
    stretch_blit(object(cset.get(), kCsetPanel), sheet.get(), 0, 0, kCsetPanelWidth, kCsetPanelHeight, kMargin, bigTop,
                 kCsetPanelWidth * kScale, kCsetPanelHeight * kScale);
    // Control places are measured with the panel's top at kCsetPanelTop, so subtracting that at 2x
    // puts a control at y = kCsetPanelTop on bigTop.
    const int x0 = kMargin, y0 = bigTop - kCsetPanelTop * kScale;
    int n = 0;
    for (const CsetControlPlace& place : csetControlPlaces()) {
        outline(sheet.get(), place.x, place.y, place.w, place.h, x0, y0);
        label(sheet.get(), kit->numbers, std::to_string(n++), x0 + place.x * kScale + 2, y0 + place.y * kScale + 2);
    }
    outline(sheet.get(), kMarkerX, kMarkerY, kMarkerW, kMarkerH, x0, y0);
    // The marker follows the 28 listed places, which are numbered 0 to 27.
    label(sheet.get(), kit->numbers, "28", x0 + kMarkerX * kScale - 10, y0 + kMarkerY * kScale + 2);
    outline(sheet.get(), kStatusWellX0, kStatusWellY0, kStatusWellX1 - kStatusWellX0 + 1, kStatusWellY1 - kStatusWellY0 + 1,
            x0, y0);
    // This unnumbered box encloses the four LAYER controls, which span x 252 to 412 and y 420 to
    // 460 in the panel.
    outline(sheet.get(), 250, 418, 164, 44, x0, y0);

    // The legend: the list order of the controls.
    const auto& places = csetControlPlaces();
    // Running one step past the list adds the marker. With ten rows per column, the 29 entries
    // fill columns at 0, 200 and 400 pixels across, leaving 600 for the note.
    for (std::size_t i = 0; i <= places.size(); ++i) {
        const std::string name = i < places.size() ? places[i].name : "CHANGE_MARKER";
        const int column = static_cast<int>(i) / legendRows, row = static_cast<int>(i) % legendRows;
        label(sheet.get(), kit->numbers, std::to_string(i) + " " + name, kMargin + column * 200, legendTop + row * 12);
    }
    label(sheet.get(), kit->numbers, "Outlined without a number: the layer-select area and the status lines.",
          kMargin + 600, legendTop);

    label(sheet.get(), kit->label, "Objects 1-8 at 2x: group menu, block menu, eraser, random tile, Test strips:",
          kMargin, piecesTop - kMargin - 2);
    int x = kMargin;
    for (int o = kCsetGroupMenu; o < kCsetObjectCount; ++o) {
        BITMAP* picture = object(cset.get(), o);
        magnified(picture, sheet.get(), x, piecesTop);
        label(sheet.get(), kit->numbers, std::to_string(o), x, piecesTop + picture->h * kScale + 4);
        x += picture->w * kScale + 16;
    }
    std::filesystem::create_directories(outputDir);
    tilepreview::savePicture(sheet.get(), *kit, outputDir / "cset-panel.png");
}

}  // namespace assetgen
