// The tile pictures: pipes lie along the paths objects follow, parts that
// change colour are drawn in the blocks the colour-remap rows recolour, and
// drawing is the same every time.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tools/assetgen/lib/sprites/sprites_source.h"
#include "tools/assetgen/lib/tiles/tiles_datafile.h"
#include "tools/assetgen/lib/tiles/tiles_layout.h"
#include "tools/assetgen/lib/tiles/tiles_pictures.h"

using namespace assetgen;

namespace {

struct Drawn {
    std::unique_ptr<TileCatalogue> tiles;
    std::vector<IndexedImage> pictures;
};

const Drawn& drawn()
{
    static const Drawn all = [] {
        Drawn d;
        d.tiles = buildCatalogue(readTileExitData(COOPLA_ASSETS_DIR));
        d.pictures = drawTilePictures(*d.tiles, loadTextPictureDirectory(tilePictureSourcesDir(COOPLA_ASSETS_DIR)));
        return d;
    }();
    return all;
}

// The positions of a path, split at the centre marker.
struct PathHalves {
    std::vector<std::pair<int, int>> in, out;
};

PathHalves halvesOf(PipePath path)
{
    PathHalves halves;
    std::int32_t x = path[0].x, y = path[0].y;
    bool pastCentre = false;
    halves.in.push_back({x >> 16, y >> 16});
    for (int i = 1; i < kPathSlotLength && path[i] != PathEndMarker; ++i) {
        if (path[i] == PathCentreMarker) {
            pastCentre = true;
            continue;
        }
        x += path[i].x;
        y += path[i].y;
        (pastCentre ? halves.out : halves.in).push_back({x >> 16, y >> 16});
    }
    return halves;
}

// Every point an object walks through while it is on a drawn pipe: the
// whole path of pipes, interchanges and taps; for the other special tiles
// the half of a centre path that leads to or from an opening (a spacewarp
// or separator sends objects out along a line it has no pipe behind).
TEST(TilePictures, EveryPathPointLiesOnThePipe)
{
    const Drawn& d = drawn();
    for (TileIndex t = 1; t < kPlaceableTileCount; ++t) {
        const IndexedImage& picture = d.pictures[static_cast<std::size_t>(t)];
        for (Direction entry = 0; entry < kDirectionCount; ++entry) {
            const PipePath path = d.tiles->PathOf(t, entry);
            if (!path) continue;
            const PathHalves halves = halvesOf(path);
            std::vector<std::pair<int, int>> walked;
            const bool opensIn = d.tiles->Exits(t) & DirectionBit(entry);
            const bool opensOut = d.tiles->Exits(t) & DirectionBit(Opposite(entry));
            if (!IsSpecialTile(t) || IsTap(t) || opensIn) walked.insert(walked.end(), halves.in.begin(), halves.in.end());
            if (!IsSpecialTile(t) || IsTap(t) || opensOut)
                walked.insert(walked.end(), halves.out.begin(), halves.out.end());
            for (const auto& [x, y] : walked)
                ASSERT_NE(picture.at(x, y), 0) << "tile " << t << " entry " << entry << " at " << x << "," << y;
        }
    }
}

// The palette blocks a picture may use: recoloured parts in the source
// block of their rows, nothing in the background entries.
TEST(TilePictures, RecolouredTilesUseTheirSourceBlocks)
{
    const struct {
        int first, last;
        std::set<int> blocks;  // block starts allowed
        const char* why;
    } cases[] = {
        {1, 29, {88}, "pipe colour rows 1-3 recolour the whole pipe"},
        {30, 109, {88}, "interchange kind rows 4-7 and lit rows 32-35"},
        {173, 188, {88}, "corner rows 50 and 51 in the construction set"},
        {157, 157, {88, 136}, "dead-end types are pipe colours; the pit stays dark"},
        {136, 143, {88, 72, 152}, "fowl and egg walls for rows 19-21"},
        {144, 151, {88, 96, 16, 48, 56, 128, 136}, "egg-colour walls for rows 23-25, grey middle wall"},
        {197, 204, {56, 0}, "splitter arrow for row 30"},
    };
    const Drawn& d = drawn();
    for (const auto& c : cases)
        for (int object = c.first; object <= c.last; ++object)
            for (std::uint8_t p : d.pictures[static_cast<std::size_t>(object)].pixels) {
                if (p == 0) continue;
                const int block = p < 16 ? 0 : p & ~7;
                ASSERT_TRUE(c.blocks.count(block)) << "object " << object << " uses " << int(p) << ": " << c.why;
            }
    for (std::size_t object = 0; object < d.pictures.size(); ++object)
        for (std::uint8_t p : d.pictures[object].pixels) ASSERT_LT(p, 240) << "object " << object;
}

// Tiles whose colour is their type show it: some of their pixels are in the
// block their rows recolour.
TEST(TilePictures, TypeColouredTilesHaveRecolourableParts)
{
    const struct {
        int first, last, block;
    } cases[] = {{112, 115, 96}, {116, 119, 32}, {120, 123, 96}, {128, 135, 104}, {136, 143, 72},
                 {136, 143, 152}, {144, 151, 96}, {152, 155, 96}, {156, 156, 32}, {158, 158, 96},
                 {165, 166, 96},  {170, 170, 96}, {210, 211, 96}};
    const Drawn& d = drawn();
    for (const auto& c : cases)
        for (int object = c.first; object <= c.last; ++object) {
            int count = 0;
            for (std::uint8_t p : d.pictures[static_cast<std::size_t>(object)].pixels) count += (p & ~7) == c.block;
            EXPECT_GE(count, 6) << "object " << object << " in block " << c.block;
        }
}

TEST(TilePictures, OnlyTheEmptyOnesAreEmpty)
{
    const std::set<int> empty = {0, 163, 164, kFirstCornerPicture};
    const Drawn& d = drawn();
    for (int object = 0; object < kTilePictureCount; ++object) {
        int drawnPixels = 0;
        for (std::uint8_t p : d.pictures[static_cast<std::size_t>(object)].pixels) drawnPixels += p != 0;
        if (empty.count(object)) EXPECT_EQ(drawnPixels, 0) << object;
        else EXPECT_GT(drawnPixels, 10) << object;
    }
}

// A hatching face grows, a disappearing one shrinks to nothing.
TEST(TilePictures, FacesGrowAndShrink)
{
    const std::vector<IndexedImage> frames = drawFacePictures();
    ASSERT_EQ(frames.size(), 48u);
    const auto area = [&](int animation, int set, int frame) {
        int n = 0;
        for (std::uint8_t p : frames[static_cast<std::size_t>(faceObject(animation, set, frame))].pixels) n += p != 0;
        return n;
    };
    for (int set = 0; set < 2; ++set) {
        EXPECT_GT(area(0, set, 11), area(0, set, 4)) << set;
        EXPECT_GT(area(1, set, 0), area(1, set, 6)) << set;
        EXPECT_EQ(area(1, set, 11), 0) << set;
    }
}

TEST(TilePictures, DrawingIsDeterministic)
{
    const Drawn& d = drawn();
    const std::vector<IndexedImage> again =
        drawTilePictures(*d.tiles, loadTextPictureDirectory(tilePictureSourcesDir(COOPLA_ASSETS_DIR)));
    EXPECT_EQ(again, d.pictures);
    EXPECT_EQ(drawFacePictures(), drawFacePictures());
}

}  // namespace
