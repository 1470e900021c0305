// Synthetic pictures for the level drawing tests: every tile, corner overlay,
// obstacle and board piece in a colour of its own, so a pixel tells which
// picture it came from, and a colour map whose rows are easy to predict.
#pragma once

#include <allegro.h>
#include <gtest/gtest.h>

#include <vector>

#include "ground/settings/settings.h"
#include "level/drawing/level_drawing_art.h"

namespace drawing_test {

constexpr int kMask = 0;
// Pictures leave their first columns transparent, to show what lies under them.
constexpr int kTransparentColumns = 4;
constexpr int kSolidShadow = 250;
constexpr int kTranslucentShadowPixel = 249;

// Board piece (column, row) is filled with 1 + column * 16 + row (1..32).
constexpr int BoardColour(int column, int row) { return 1 + column * 16 + row; }
constexpr int TileColour(TileIndex t) { return 40 + t % 150; }
// Corner overlay m fills the quadrant of each corner bit n with 200 + n.
constexpr int CornerColour(int bit) { return 200 + bit; }
constexpr int ObstacleColour(ObstacleCode o) { return 210 + static_cast<int>(o) % 30; }

// Row r adds r to every colour; the shadow rows send everything to one colour,
// and the translucent shadow pixel's row turns colour c into 255 - c.
inline void FillTestColourMap(COLOR_MAP* map)
{
    for (int r = 0; r < PAL_SIZE; ++r)
        for (int c = 0; c < PAL_SIZE; ++c) map->data[r][c] = static_cast<unsigned char>((c + r) % PAL_SIZE);
    for (int c = 0; c < PAL_SIZE; ++c) {
        map->data[251][c] = kSolidShadow;
        map->data[252][c] = kTranslucentShadowPixel;
        map->data[kTranslucentShadowPixel][c] = static_cast<unsigned char>(255 - c);
    }
}

class DrawingTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetSettingsToDefaults();
        settings::solidshadowcolour = kSolidShadow;
        FillTestColourMap(&map_);
        savedMap_ = color_map;
        color_map = &map_;

        for (TileIndex t = 0; t < kTileCount; ++t) art_.tiles[static_cast<std::size_t>(t)] = Picture(32, TileColour(t));
        // The empty tile is mostly transparent, with one mark to recognise it.
        clear_to_color(art_.tiles[0], kMask);
        putpixel(art_.tiles[0], 10, 10, TileColour(0));
        for (int m = 0; m < kCornerPictureCount; ++m) art_.corners[static_cast<std::size_t>(m)] = CornerPicture(m);
        for (ObstacleCode o = 1; o <= kLastObstacle; ++o) art_.obstacles[o] = Picture(ObstacleSide(o), ObstacleColour(o));
        art_.boardSheet = Keep(create_bitmap_ex(8, 64, 512));
        for (int column = 0; column < 2; ++column)
            for (int row = 0; row < 16; ++row)
                rectfill(art_.boardSheet, column * 32, row * 32, column * 32 + 31, row * 32 + 31,
                         BoardColour(column, row));
        art_.scratch = Keep(create_bitmap_ex(8, 32, 32));
        InstallDrawingArt(&art_);
    }

    void TearDown() override
    {
        InstallDrawingArt(nullptr);
        color_map = savedMap_;
        for (BITMAP* b : bitmaps_) destroy_bitmap(b);
        ResetSettingsToDefaults();
    }

    // A 32 x 32 target filled with one colour, freed after the test.
    BITMAP* Target(int fill, int w = 32, int h = 32)
    {
        BITMAP* target = Keep(create_bitmap_ex(8, w, h));
        clear_to_color(target, fill);
        return target;
    }

    BITMAP* Keep(BITMAP* b)
    {
        EXPECT_NE(b, nullptr);
        bitmaps_.push_back(b);
        return b;
    }

    static int ObstacleSide(ObstacleCode o)
    {
        if (IsArrow(o)) return 16;
        if (IsSplitterArrow(o) || IsEggColour(o)) return 8;
        return 12;
    }

    // A square picture in one colour with its first columns transparent.
    BITMAP* Picture(int side, int colour)
    {
        BITMAP* b = Keep(create_bitmap_ex(8, side, side));
        clear_to_color(b, colour);
        if (side == 32) rectfill(b, 0, 0, kTransparentColumns - 1, side - 1, kMask);
        return b;
    }

    BITMAP* CornerPicture(int m)
    {
        BITMAP* b = Keep(create_bitmap_ex(8, 32, 32));
        clear_to_color(b, kMask);
        for (int n = 0; n < 4; ++n)
            if (m & (1 << n)) rectfill(b, (n % 2) * 16, (n / 2) * 16, (n % 2) * 16 + 15, (n / 2) * 16 + 15, CornerColour(n));
        return b;
    }

    LevelDrawingArt art_;
    COLOR_MAP map_{};
    COLOR_MAP* savedMap_ = nullptr;
    std::vector<BITMAP*> bitmaps_;
};

} // namespace drawing_test
