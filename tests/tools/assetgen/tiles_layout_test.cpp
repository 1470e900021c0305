// The object numbering of cptiles.dat and cptanim.dat that the tile loader
// and the game's incubator drawing rely on.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tools/assetgen/lib/tiles/tiles_layout.h"

using namespace assetgen;

namespace {

TEST(TileLayout, PicturesHaveTheSizeTheirInsetIsMadeFor)
{
    const struct {
        int first, last, width, height, inset;
    } ranges[] = {
        {0, 188, 32, 32, 0},     // tiles, exit-less pictures, corner overlays
        {189, 196, 16, 16, 8},   // arrows
        {197, 204, 8, 8, 12},    // splitter arrows
        {205, 210, 12, 12, 10},  // bomb, feed, superfowl, extra time, speed, key
        {211, 211, 8, 8, 12},    // lay-egg colour
        {212, 219, 12, 12, 10},  // ducks
    };
    for (const auto& r : ranges)
        for (int object = r.first; object <= r.last; ++object) {
            EXPECT_EQ(tilePictureSize(object).width, r.width) << object;
            EXPECT_EQ(tilePictureSize(object).height, r.height) << object;
            if (r.inset) {
                EXPECT_EQ(obstacleInset(object), r.inset) << object;
                // Centred in the square.
                EXPECT_EQ(2 * r.inset + r.width, 32) << object;
            }
        }
}

TEST(TileLayout, NamesAreUnique)
{
    std::set<std::string> names;
    for (int object = 0; object < kTilePictureCount; ++object)
        EXPECT_TRUE(names.insert(tilePictureName(object)).second) << tilePictureName(object);
}

// The game reads entry 24 * animation + 12 * set + frame of its frame table,
// which holds object (entry + 24) mod 48.
TEST(TileLayout, FaceRunsSitWhereTheFrameTableFindsThem)
{
    const struct {
        int animation, set, firstObject;
    } runs[] = {{0, 0, 24}, {0, 1, 36}, {1, 0, 0}, {1, 1, 12}};
    std::set<int> used;
    for (const auto& run : runs)
        for (int frame = 0; frame < kFaceFrames; ++frame) {
            const int object = faceObject(run.animation, run.set, frame);
            EXPECT_EQ(object, run.firstObject + frame);
            const int entry = 24 * run.animation + 12 * run.set + frame;
            EXPECT_EQ(object, (entry + 24) % 48);
            used.insert(object);
        }
    EXPECT_EQ(used.size(), 48u);
}

}  // namespace
