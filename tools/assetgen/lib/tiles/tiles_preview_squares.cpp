/*
 * Composes preview squares the way the game screen draws them. At construction PreviewTiles builds
 * each NOCI picture from its control pipe, recoloured in row 36 with the interchange part masked
 * over it, and makes four recoloured copies of the key and egg-colour pictures. picture and
 * obstacle then hand out either these composed bitmaps or datafile objects. drawSquare paints the
 * layers, the corner overlay, the obstacle, the play overlays and finally drawPlayState's numbers
 * and eggs, so each later step sits on top.
 */
#include "tools/assetgen/lib/tiles/tiles_preview_squares.h"

#include <cstdio>
#include <string>

#include "tools/assetgen/lib/tiles/tiles_layout.h"
#include "tools/assetgen/lib/palette_entries.h"

namespace assetgen::tilepreview {

namespace {

constexpr int kControlPipeRow = 36;
constexpr int kDuckModeRow = 12;

void text(BITMAP* target, FONT* f, const std::string& s, int x, int y, int colour, int background)
{
    textout_ex(target, f, s.c_str(), x, y, colour, background);
}

// The game screen's additions to special squares (its drawing of
// incubators, exits, splitters, dead-ends, uncoloured nests and counters).
void drawPlayState(BITMAP* target, int x, int y, const PreviewSquare& square, const PreviewTiles& tiles)
{
    const PreviewKit& kit = tiles.kit();
    const Layer& layer = square.layers.front();
    // The top layer's scheme, used here only for the exit's lock.
    const int row = ColourSchemeOf(layer.tile, layer.type);
    char number[16];
    if (IsIncubator(layer.tile)) {
        // A fixed sample count, right-aligned in a three-character field.
        std::snprintf(number, sizeof number, "%3u", 3u);
        text(target, kit.numbers, number, x + 20, y + 1, kWhite, -1);
        // The bar is 3 * 16 / 8 = 6 pixels long, running from y + 8 to y + 13.
        vline(target, x + 27, y + 8, y + 8 + 3 * 16 / 8 - 1, kWhite);
    } else if (layer.tile == kExit) {
        std::snprintf(number, sizeof number, "%4u", 12u);
        text(target, kit.numbers, number, x + 11, y + 4, kWhite, kBlack);
        // Odd types get the lock in the exit's scheme with a 2 under it; even types print 0 in
        // black on white.
        if (layer.type % 2 == 1) {
            drawInScheme(target, tiles.picture(kLockPicture), row, x, y, kit);
            std::snprintf(number, sizeof number, "%3u", 2u);
            text(target, kit.numbers, number, x + 14, y + 20, kWhite, kBlack);
        } else {
            std::snprintf(number, sizeof number, "%3u", 0u);
            text(target, kit.numbers, number, x + 16, y + 22, kBlack, kWhite);
        }
    } else if (IsCounter(layer.tile)) {
        static const int kRows[4][5] = {{1, 13, 25}, {1, 13, 25}, {1, 13, 19, 25}, {1, 7, 13, 19, 25}};
        static const int kColours[4][5] = {{73, 153, 1}, {33, 37, 1}, {74, 10, 60, 170}, {97, 17, 49, 57, 1}};
        const int count = layer.type == 3 ? 5 : layer.type == 2 ? 4 : 3;
        for (int i = 0; i < count; ++i) {
            // Six zero-padded digits of 17 * (i + 1), so the third line reads 000051.
            std::snprintf(number, sizeof number, "%06u", 17u * (i + 1));
            text(target, kit.numbers, number, x + 4, y + kRows[layer.type][i], kColours[layer.type][i], -1);
        }
    } else if (IsUncolouredNest(layer.tile)) {
        // With no obstacle, the nest shows the egg of kFirstEggColour + 1.
        BITMAP* egg = tiles.obstacle(square.obstacle ? square.obstacle : kFirstEggColour + 1);
        static const int kRandom[4][2] = {{0, 0}, {24, 0}, {0, 24}, {24, 24}};
        static const int kCycling[4][2] = {{12, 0}, {0, 12}, {24, 12}, {12, 24}};
        // Type 0 puts the four eggs at the corners; other types put them at the edge midpoints.
        for (const auto& at : layer.type == 0 ? kRandom : kCycling) draw_sprite(target, egg, x + at[0], y + at[1]);
    }
}

}  // namespace

PreviewTiles::PreviewTiles(const PreviewKit& kit, DATAFILE* tiles, DATAFILE* faces)
    : kit_(kit), tiles_(tiles), faces_(faces)
{
    // noci_ is filled in order from kFirstNoci, which is why picture() indexes it by object -
    // kFirstNoci.
    for (TileIndex i = kFirstNoci; i <= kLastNoci; ++i) {
        BitmapPtr composed = makeBitmap(32, 32, 0);
        recolourInto(composed.get(), bitmapOf(tiles, ControlPipeOf(i)), kControlPipeRow, false, kit);
        masked_blit(bitmapOf(tiles, InterchangePartOf(i)), composed.get(), 0, 0, 0, 0, 32, 32);
        noci_.push_back(std::move(composed));
    }
    for (int k = 0; k < 4; ++k) {
        // Copy k uses row 0 for k = 0 and rows 9 to 11 for k = 1 to 3.
        const int row = k == 0 ? 0 : 8 + k;
        keys_.push_back(makeBitmap(12, 12, 0));
        recolourInto(keys_.back().get(), bitmapOf(tiles, kKeyPicture), row, false, kit);
        eggColours_.push_back(makeBitmap(8, 8, 0));
        recolourInto(eggColours_.back().get(), bitmapOf(tiles, kEggColourPicture), row, false, kit);
    }
}

BITMAP* PreviewTiles::picture(int object) const
{
    if (object >= kFirstNoci && object <= kLastNoci) return noci_[static_cast<std::size_t>(object - kFirstNoci)].get();
    return bitmapOf(tiles_, object);
}

BITMAP* PreviewTiles::obstacle(ObstacleCode code) const
{
    // Keys and egg colours index the four-entry vectors built in the constructor.
    if (IsKey(code)) return keys_[code - kFirstKey].get();
    if (IsEggColour(code)) return eggColours_[code - kFirstEggColour].get();
    if (IsDuck(code)) return bitmapOf(tiles_, kFirstDuckPicture + static_cast<int>(code - kFirstDuck));
    // Any other code maps to an arrow picture by code - 1, so code 1 gives kFirstArrowPicture.
    return bitmapOf(tiles_, kFirstArrowPicture + static_cast<int>(code) - 1);
}

void drawSquare(BITMAP* target, int x, int y, const PreviewSquare& square, const PreviewTiles& tiles)
{
    const PreviewKit& kit = tiles.kit();
    for (const Layer& layer : square.layers) {
        if (layer.tile == kEmptyTile) continue;
        const int row = ColourSchemeOf(layer.tile, layer.type);
        // While playing, an incubator layer is replaced by the chicken picture in its own row, or
        // by the duck picture in row 12 when in duck mode.
        if (square.play && IsIncubator(layer.tile)) {
            if (square.duckMode) drawInScheme(target, tiles.picture(kIncubatorDuckPicture), kDuckModeRow, x, y, kit);
            else drawInScheme(target, tiles.picture(kIncubatorChickenPicture), row, x, y, kit);
            continue;
        }
        drawInScheme(target, tiles.picture(layer.tile), row, x, y, kit);
    }
    // The corner overlay goes over every layer, always in row 0.
    if (square.corners) drawInScheme(target, tiles.picture(kFirstCornerPicture + square.corners), 0, x, y, kit);
    const TileIndex top = square.layers.empty() ? kEmptyTile : square.layers.front().tile;
    // A playing splitter's arrow sits at (12, 12) under the splitter overlay. Otherwise the
    // obstacle is drawn, except on a playing uncoloured nest, whose eggs drawPlayState draws.
    if (square.play && top == kSplitter && IsSplitterArrow(square.obstacle)) {
        draw_sprite(target, tiles.obstacle(square.obstacle), x + 12, y + 12);
        draw_sprite(target, tiles.picture(kSplitterOverlayPicture), x, y);
    } else if (square.obstacle != kNoObstacle && !(square.play && IsUncolouredNest(top))) {
        BITMAP* picture = tiles.obstacle(square.obstacle);
        // Arrows are inset 8, splitter arrows and egg colours 12, and every other obstacle 10.
        const int inset = IsArrow(square.obstacle) ? 8 : (IsSplitterArrow(square.obstacle) || IsEggColour(square.obstacle)) ? 12 : 10;
        draw_sprite(target, picture, x + inset, y + inset);
    }
    if (square.play && top == kDeadEnd) draw_sprite(target, tiles.picture(kDeadEndOverlayPicture), x, y);
    if (square.play && IsIncubator(top)) {
        if (square.face >= 0) draw_sprite(target, tiles.face(square.face), x, y);
        draw_sprite(target, tiles.picture(kIncubatorOverlayPicture), x, y);
    }
    // drawPlayState reads layers.front(), which is why the empty check is needed.
    if (square.play && !square.layers.empty()) drawPlayState(target, x, y, square, tiles);
}

}  // namespace assetgen::tilepreview
