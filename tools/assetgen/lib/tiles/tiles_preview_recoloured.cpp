/*
 * Lays out tiles-recoloured.png as a list of rows. sampleRows builds section titles and captioned
 * rows of sample squares, each naming a tile, a type that selects its colour scheme and flags for
 * the game screen's additions. writeRecolouredSheet first sums the height (22 per title, 36 per
 * sample row), adds what drawTestLevels reports when measuring with a null target, then walks the
 * rows again to draw. Samples with a fixed row are recoloured straight into that scheme row, and
 * the rest go through drawSquare, which picks the row from tile and type.
 */
#include "tools/assetgen/lib/tiles/tiles_preview_recoloured.h"

#include <string>
#include <vector>

#include "tools/assetgen/lib/tiles/tiles_layout.h"
#include "tools/assetgen/lib/tiles/tiles_preview_levels.h"
#include "tools/assetgen/lib/tiles/tiles_preview_squares.h"

namespace assetgen::tilepreview {

namespace {

constexpr int kMargin = 8;
constexpr int kCaptionWidth = 300;
constexpr int kPitch = 34;
constexpr int kRowHeight = 36;
constexpr int kPlainWood = 241;
// Width for the caption column and 32 samples at a 34-pixel pitch: 16 + 300 + 1088 = 1404.
// Thirty-two is as many as the counters row (2 x 4 x 4) and the NOCI rows hold.
constexpr int kWidth = 2 * kMargin + kCaptionWidth + 32 * kPitch;

// A square drawn in a scheme row other than its layer's own (lit colours).
struct Sample {
    PreviewSquare square;
    int row = -1;  // -1: the layer's colour scheme
};
struct SampleRow {
    std::string caption;  // empty: a section title in `title`
    std::vector<Sample> samples;
    std::string title;
};

// Makes a one-layer square. play defaults to true, so the game screen's additions are drawn unless
// the caller passes false.
Sample tile(TileIndex t, TileType type = 0, bool play = true)
{
    Sample s;
    s.square.layers = {{t, type}};
    s.square.play = play;
    return s;
}

// A lit sample keeps play set, but the sheet draws it by recolouring only the first layer's
// picture into `row`, bypassing drawSquare, so play, obstacles and overlays have no effect on it.
Sample lit(TileIndex t, int row)
{
    Sample s = tile(t);
    s.row = row;
    return s;
}

std::vector<SampleRow> sampleRows()
{
    std::vector<SampleRow> rows;
    // The sheet tells title rows from sample rows only by the empty caption, so every sample row
    // needs a non-empty caption.
    const auto title = [&](const std::string& text) { rows.push_back({"", {}, text}); };
    const auto add = [&](const std::string& caption, std::vector<Sample> samples) {
        rows.push_back({caption, std::move(samples), ""});
    };

    title("Ordinary pipes 1-28 and 29: pipe colour schemes 0-3");
    for (TileType type = 0; type < 4; ++type) {
        std::vector<Sample> samples;
        for (TileIndex t = kFirstPipe; t <= kReservedPipe; ++t) samples.push_back(tile(t, type));
        // Type 0 is captioned as its own colours and any other type names the row equal to itself;
        // for example, type 2 reads "(row 2)".
        add("type " + std::to_string(type) + (type ? " (row " + std::to_string(type) + ")" : " (own colours)"), samples);
    }
    title("Corner overlays 174-188: own colours, construction set rows 51 (over) and 50 (under)");
    for (int row : {0, 51, 50}) {
        std::vector<Sample> samples;
        // m runs 1 to 15, every non-zero corner mask. Mask 0 needs no sample because drawSquare
        // draws a corner overlay only when the mask is non-zero.
        for (int m = 1; m < 16; ++m) samples.push_back(lit(kFirstCornerPicture + m, row));
        add("row " + std::to_string(row), samples);
    }

    title("Interchanges 30-77: Static (type 0), PCI (1), OCI (2), FCI (3), and lit");
    static const char* const kKinds[4] = {"Static", "PCI", "OCI", "FCI"};
    for (TileType type = 0; type < 4; ++type)
        for (TileIndex first : {kFirstInterchange, kFirstInterchange + 24}) {
            std::vector<Sample> samples;
            for (TileIndex t = first; t < first + 24; ++t) samples.push_back(tile(t, type));
            add(std::string(kKinds[type]) + " " + std::to_string(first) + "-" + std::to_string(first + 23) +
                    " (row " + std::to_string(type + 4) + ")",
                samples);
        }
    for (int row : {32, 33, 34}) {
        std::vector<Sample> samples;
        for (TileIndex t = kFirstInterchange; t < kFirstInterchange + 24; ++t) samples.push_back(lit(t, row));
        // row - 31 maps rows 32, 33 and 34 onto kKinds 1 to 3, so the lit rows are captioned PCI,
        // OCI and FCI.
        add(std::string(kKinds[row - 31]) + " lit (row " + std::to_string(row) + ")", samples);
    }
    title("NOCI 78-109 as the loader composes them: FCCP (type 0), OCCP (type 1, row 48), lit (row 35)");
    for (int variant = 0; variant < 3; ++variant) {
        std::vector<Sample> samples;
        for (TileIndex t = kFirstNoci; t <= kLastNoci; ++t)
            samples.push_back(variant == 2 ? lit(t, 35) : tile(t, static_cast<TileType>(variant)));
        add(variant == 0 ? "NOCI/FCCP" : variant == 1 ? "NOCI/OCCP" : "NOCI lit", samples);
    }

    title("Taps, nests, incubators and delays");
    add("taps 110, 111; feeds 171, 172", {tile(kChickensTapFeedPicture), tile(kChickensTap), tile(kDucksEggsTapFeedPicture),
                                          tile(kDucksEggsTap)});
    {
        std::vector<Sample> samples;
        for (TileType type = 0; type < 4; ++type)
            for (TileIndex t = kFirstColouredNest; t < kFirstColouredNest + 4; ++t) samples.push_back(tile(t, type));
        add("coloured nests, rows 8-11", samples);
    }
    for (bool play : {false, true}) {
        std::vector<Sample> samples;
        for (TileType type = 0; type < 3; ++type)
            for (TileIndex t = kFirstUncolouredNest; t < kFirstUncolouredNest + 4; ++t) {
                Sample s = tile(t, type, play);
                // The egg colour cycles by (t + type) % 4, so neighbouring samples differ. Not
                // playing, it is drawn as an obstacle; playing, drawPlayState spreads it as four
                // eggs.
                s.square.obstacle = kFirstEggColour + (t + type) % 4;
                samples.push_back(s);
            }
        add(play ? "uncoloured nests, playing" : "uncoloured nests, rows 26-28", samples);
    }
    {
        std::vector<Sample> samples;
        for (TileType type = 0; type < 4; ++type)
            for (TileIndex t = kFirstIncubator; t < kFirstIncubator + 4; ++t) samples.push_back(tile(t, type, false));
        add("incubators, rows 8-11", samples);
    }
    {
        std::vector<Sample> samples;
        for (TileType type = 0; type < 4; ++type)
            for (int face : {-1, faceObject(0, 0, 5), faceObject(0, 0, 11)}) {
                Sample s = tile(kFirstIncubator, type);
                s.square.face = face;
                samples.push_back(s);
            }
        // Duck mode, shown on type 1, with frames 5 and 11 of run (0, 1) and frame 3 of run (1,
        // 1).
        for (int face : {-1, faceObject(0, 1, 5), faceObject(0, 1, 11), faceObject(1, 1, 3)}) {
            Sample s = tile(kFirstIncubator, 1);
            s.square.duckMode = true;
            s.square.face = face;
            samples.push_back(s);
        }
        add("incubators playing: 165, 166 (row 12)", samples);
    }
    {
        std::vector<Sample> samples;
        for (TileIndex t = kFirstDelay; t < kFirstDelay + 4; ++t) samples.push_back(tile(t));
        for (TileIndex t = kFirstDelay; t < kFirstDelay + 4; ++t) {
            Sample s = tile(t);
            // A second layer: catch picture k sits over delay k, drawn after the delay in the
            // scheme ColourSchemeOf gives for type 0.
            s.square.layers.push_back({kFirstDelayCatchPicture + t - kFirstDelay, 0});
            samples.push_back(s);
        }
        add("delays 124-127; with catches 159-162", samples);
    }

    title("Spacewarps, separators, counters, splitter, dead-end, exit");
    // Eight tiles from `first` for each type, so 32 samples when types is 4.
    const auto eightByFour = [&](const std::string& caption, TileIndex first, int types) {
        std::vector<Sample> samples;
        for (int type = 0; type < types; ++type)
            for (TileIndex t = first; t < first + 8; ++t) samples.push_back(tile(t, static_cast<TileType>(type)));
        add(caption, samples);
    };
    eightByFour("spacewarps, rows 14-17", kFirstSpacewarp, 4);
    eightByFour("two-output separators, rows 18-21", kFirstSeparator2, 4);
    eightByFour("five-output separators, rows 22-25", kFirstSeparator5, 4);
    {
        std::vector<Sample> samples;
        for (bool play : {false, true})
            for (TileType type = 0; type < 4; ++type)
                for (TileIndex t = kFirstCounter; t < kFirstCounter + 4; ++t) samples.push_back(tile(t, type, play));
        add("counters, rows 8-11; playing", samples);
    }
    {
        std::vector<Sample> samples;
        for (TileType type = 0; type < 3; ++type) samples.push_back(tile(kSplitter, type, false));
        for (TileType type = 0; type < 3; ++type)
            for (Direction d = 0; d < 8; d += 3) {
                Sample s = tile(kSplitter, type);
                s.square.obstacle = kFirstSplitterArrow + static_cast<ObstacleCode>(d);
                samples.push_back(s);
            }
        add("splitter, rows 26-28; with arrows", samples);
    }
    {
        std::vector<Sample> samples;
        for (TileType type = 0; type < 4; ++type) samples.push_back(tile(kDeadEnd, type, false));
        for (TileType type = 0; type < 4; ++type) samples.push_back(tile(kDeadEnd, type));
        for (TileType type = 0; type < 4; ++type) samples.push_back(tile(kExit, type, false));
        for (TileType type = 0; type < 4; ++type) samples.push_back(tile(kExit, type));
        add("dead-end rows 0-3; exit rows 8-11", samples);
    }

    title("Obstacles on pipes");
    {
        std::vector<Sample> samples;
        // A pipe tile for each Direction, laid under the arrow or duck of that direction.
        static const TileIndex kLine[8] = {7, 8, 8, 7, 1, 1, 2, 2};
        for (Direction d = 0; d < 8; ++d) {
            Sample s = tile(kLine[d]);
            s.square.obstacle = kFirstArrow + static_cast<ObstacleCode>(d);
            samples.push_back(s);
        }
        for (ObstacleCode code = kBomb; code < kFirstEggColour; ++code) {
            // Pickups from kBomb up to the first egg colour sit on pipe 1 with type code % 4, so
            // consecutive codes cycle through the four pipe colour schemes.
            Sample s = tile(1, (code % 4));
            s.square.obstacle = code;
            samples.push_back(s);
        }
        for (Direction d = 0; d < 8; ++d) {
            Sample s = tile(kLine[d], 2);
            s.square.obstacle = kFirstDuck + static_cast<ObstacleCode>(d);
            samples.push_back(s);
        }
        add("arrows, pickups, keys, ducks", samples);
    }
    return rows;
}

}  // namespace

void writeRecolouredSheet(const PreviewKit& kit, DATAFILE* tiles, DATAFILE* faces, const std::filesystem::path& path)
{
    const PreviewTiles pictures(kit, tiles, faces);
    const std::vector<SampleRow> rows = sampleRows();
    int height = kMargin;
    // This must use the same per-row heights as the drawing loop below, or the levels would start
    // at the wrong place.
    for (const SampleRow& r : rows) height += r.caption.empty() ? 22 : kRowHeight;
    const int levelsTop = height + kMargin;
    // A null target makes drawTestLevels only measure and return the height it would use.
    height = levelsTop + drawTestLevels(nullptr, 0, 0, pictures) + kMargin;

    BitmapPtr sheet = makeBitmap(kWidth, height, kPlainWood);
    int y = kMargin;
    for (const SampleRow& r : rows) {
        if (r.caption.empty()) {
            label(sheet.get(), kit.title, r.title, kMargin, y + 4);
            y += 22;
            continue;
        }
        label(sheet.get(), kit.label, r.caption, kMargin, y + 12);
        int x = kMargin + kCaptionWidth;
        for (const Sample& s : r.samples) {
            drawBoards(sheet.get(), kit, x, y, 1, 1);
            // With a fixed row, only the first layer's picture is drawn.
            if (s.row >= 0) drawInScheme(sheet.get(), pictures.picture(s.square.layers.front().tile), s.row, x, y, kit);
            else drawSquare(sheet.get(), x, y, s.square, pictures);
            x += kPitch;
        }
        y += kRowHeight;
    }
    // Drawn at levelsTop, the height that was measured before the sheet was made.
    drawTestLevels(sheet.get(), kMargin, levelsTop, pictures);
    savePicture(sheet.get(), kit, path);
}

}  // namespace assetgen::tilepreview
