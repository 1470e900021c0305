// The game's own tile loader reads the built datafiles and ends up with the
// catalogue the exit data gives, and with every picture it needs.

#include <allegro.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "level/tiles/tile_catalogue.h"
#include "level/tiles/tile_pictures.h"
#include "tools/assetgen/lib/tiles/tiles_layout.h"

namespace {

// InitTiles reads datfiles/ from the working directory, as the game does.
class LoadedTiles : public ::testing::Test {
protected:
    // Saves the working directory, switches to the game directory and loads the tiles. The result
    // is stored rather than asserted, so each test checks it itself. TearDown shuts the tiles down
    // before switching back.
    void SetUp() override
    {
        saved_ = std::filesystem::current_path();
        std::filesystem::current_path(COOPLA_GAME_DIR);
        result_ = InitTiles();
    }
    void TearDown() override
    {
        ShutdownTiles();
        std::filesystem::current_path(saved_);
    }
    ResultCode result_ = 0;

private:
    std::filesystem::path saved_;
};

// Copies a path's points up to and including PathEndMarker, and at most kPathSlotLength of them. A
// null path gives an empty vector, so two missing paths compare equal.
std::vector<PathPoint> pathPoints(PipePath path)
{
    std::vector<PathPoint> points;
    for (int i = 0; path && i < kPathSlotLength; ++i) {
        points.push_back(path[i]);
        if (path[i] == PathEndMarker) break;
    }
    return points;
}

// Checking that the two catalogues are different objects makes sure the comparisons below are not
// comparing one catalogue with itself.
TEST_F(LoadedTiles, CatalogueEqualsTheBuiltInOne)
{
    ASSERT_EQ(result_, RESULT_OK);
    const TileCatalogue& loaded = Tiles();
    const TileCatalogue& builtIn = BuiltInTiles();
    ASSERT_NE(&loaded, &builtIn);
    for (TileIndex t = 0; t < kTileCount; ++t) {
        EXPECT_EQ(loaded.Exits(t), builtIn.Exits(t)) << t;
        for (Direction d = 0; d < kDirectionCount; ++d) {
            EXPECT_EQ(loaded.ExitOfEntry(t, d), builtIn.ExitOfEntry(t, d)) << t << " entry " << d;
            EXPECT_EQ(pathPoints(loaded.PathOf(t, d)), pathPoints(builtIn.PathOf(t, d))) << t << " entry " << d;
        }
    }
    // Transforms are compared only for placeable tiles.
    for (TileIndex t = 0; t < kPlaceableTileCount; ++t) {
        const TileTransform& a = loaded.Transform(t);
        const TileTransform& b = builtIn.Transform(t);
        EXPECT_EQ(a.horizontalFlipCount, b.horizontalFlipCount) << t;
        EXPECT_EQ(a.verticalFlipCount, b.verticalFlipCount) << t;
        EXPECT_EQ(a.rotationCount, b.rotationCount) << t;
        EXPECT_EQ(a.mirroredLeftRight, b.mirroredLeftRight) << t;
        EXPECT_EQ(a.mirroredTopBottom, b.mirroredTopBottom) << t;
        EXPECT_EQ(a.turnedAnticlockwise, b.turnedAnticlockwise) << t;
        EXPECT_EQ(a.turnedClockwise, b.turnedClockwise) << t;
    }
}

TEST_F(LoadedTiles, EveryPictureIsThere)
{
    ASSERT_EQ(result_, RESULT_OK);
    for (TileIndex t = 0; t < kTileCount; ++t) {
        BITMAP* picture = Tiles().Entry(t).picture;
        ASSERT_NE(picture, nullptr) << t;
        EXPECT_EQ(picture->w, 32) << t;
    }
    // This checks corner overlays 1 to 15, counted from kFirstCornerPicture. Overlay 0 is not
    // checked here.
    for (int m = 1; m < 16; ++m) EXPECT_NE(TileDatafilePicture(assetgen::kFirstCornerPicture + m), nullptr) << m;
    for (ObstacleCode code = 1; code <= kLastObstacle; ++code) {
        BITMAP* picture = ObstaclePicture(code);
        ASSERT_NE(picture, nullptr) << code;
        // Expected widths and heights: arrows are 16, splitter arrows and the lay-egg colour are
        // 8, and every other obstacle is 12.
        const int expected = IsArrow(code) ? 16 : (IsSplitterArrow(code) || IsEggColour(code)) ? 8 : 12;
        EXPECT_EQ(picture->w, expected) << code;
        EXPECT_EQ(picture->h, expected) << code;
    }
    // Every face frame and the scratch bitmap must exist once loading succeeds.
    for (int k = 0; k < assetgen::kAnimationPictureCount; ++k) EXPECT_NE(TileAnimationFrame(k), nullptr) << k;
    EXPECT_NE(TileScratchBitmap(), nullptr);
}

}  // namespace
