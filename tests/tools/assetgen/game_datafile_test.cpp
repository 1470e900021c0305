// cpgame.dat as built for the game: the object layout that
// docs/game-screen.md gives the game link, icons whose numbers stay legible,
// and a panel whose parts do not cover each other.

#include <allegro.h>
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tools/assetgen/lib/allegro_handles.h"
#include "tools/assetgen/lib/game/game_layout.h"
#include "tools/assetgen/lib/game/game_pictures.h"
#include "tools/assetgen/lib/palette_entries.h"

using namespace assetgen;

namespace {

// Reads object n's data as a bitmap, with no type check.
BITMAP* bitmapAt(DATAFILE* d, int n) { return static_cast<BITMAP*>(d[n].dat); }

struct Box {
    int x, y, w, h;
    // Overlap is tested on half-open spans, so boxes that only touch do not overlap. For example,
    // x = 0, w = 10 and x = 10 give 10 < 10, which is false.
    bool overlaps(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

// Adds 4 to both sides of the face. For example, a 20x10 face gives a 24x14 box.
Box buttonBox(const ControlPlace& place) { return {place.x, place.y, place.faceWidth + 4, place.faceHeight + 4}; }

TEST(GameDatafile, BuiltFileHoldsEveryPictureOfTheLayout)
{
    DatafilePtr data(load_datafile(COOPLA_GAME_DATAFILE));
    ASSERT_TRUE(data) << "cannot load " << COOPLA_GAME_DATAFILE;
    const auto& layout = gameLayout();
    // The layout size must equal kGameObjectCount, so that layout entries and datafile objects
    // share their indices.
    ASSERT_EQ(static_cast<int>(layout.size()), kGameObjectCount);
    for (int i = 0; i < kGameObjectCount; ++i) {
        ASSERT_EQ(data.get()[i].type, DAT_BITMAP) << layout[static_cast<std::size_t>(i)].name;
        EXPECT_STREQ(get_datafile_property(&data.get()[i], DAT_NAME), layout[static_cast<std::size_t>(i)].name.c_str());
        BITMAP* b = bitmapAt(data.get(), i);
        EXPECT_EQ(bitmap_color_depth(b), 8);
        EXPECT_EQ(b->w, layout[static_cast<std::size_t>(i)].width) << i;
        EXPECT_EQ(b->h, layout[static_cast<std::size_t>(i)].height) << i;
    }
    EXPECT_EQ(data.get()[kGameObjectCount].type, DAT_END);
    // The documented sizes the game relies on.
    EXPECT_EQ(bitmapAt(data.get(), kGamePanel)->w, 640);
    EXPECT_EQ(bitmapAt(data.get(), kGamePanel)->h, 64);
    // Objects 1 to 16 must all be 20x24.
    for (int i = 1; i <= 16; ++i) {
        EXPECT_EQ(bitmapAt(data.get(), i)->w, 20);
        EXPECT_EQ(bitmapAt(data.get(), i)->h, 24);
    }
}

const std::vector<IndexedImage>& pictures()
{
    // A static, so the pictures are drawn once and shared by every test. The last test compares a
    // fresh drawing with this copy.
    static const std::vector<IndexedImage> all = drawGamePictures(COOPLA_ASSETS_DIR);
    return all;
}

TEST(GameDatafile, IconsKeepTheirArtAboveTheNumber)
{
    std::set<std::vector<std::uint8_t>> distinct;
    for (int i = kGameFirstCounterIcon; i < kGameFirstCounterIcon + kCounterIconCount; ++i) {
        const IndexedImage& icon = pictures()[static_cast<std::size_t>(i)];
        // The number at (2, 17) is drawn on black: the rows below the art are black.
        for (int y = kCounterArtRows; y < icon.height; ++y)
            for (int x = 0; x < icon.width; ++x) ASSERT_EQ(icon.at(x, y), kBlack) << "icon " << i << " at " << x << "," << y;
        std::set<int> colours;
        for (int y = 0; y < kCounterArtRows; ++y)
            for (int x = 0; x < icon.width; ++x) colours.insert(icon.at(x, y));
        // At least six colours in the art area, and none of them 0.
        EXPECT_GE(colours.size(), 6u) << "icon " << i << " shows next to nothing";
        EXPECT_EQ(colours.count(0), 0u) << "icon " << i << " is drawn opaquely";
        // The whole pixel vector stands for the icon. If the set ends up smaller than the icon
        // count, two icons are identical.
        distinct.insert(icon.pixels);
    }
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kCounterIconCount)) << "two icons look the same";
}

TEST(GameDatafile, ButtonsSitBetweenTheCountersAndTheClock)
{
    // 334 is taken as the counters' right edge; the buttons must sit strictly between it and the
    // clock.
    const int countersRight = 334, clockLeft = kClockX;
    const Box clock{kClockX, kClockY, kClockWidth, kClockHeight};
    const Box speed{kSpeedNumberX, kSpeedNumberY, kSpeedNumberWidth, kSpeedNumberHeight};
    std::vector<Box> placed;
    for (const ControlPlace& place : controlPlaces()) {
        const Box box = buttonBox(place);
        EXPECT_GE(box.y, kPanelTop) << place.name;
        EXPECT_LE(box.y + box.h, kPanelTop + kPanelHeight) << place.name;
        // The speed bar is checked by its size only and is exempt from the check on horizontal
        // position.
        if (place.control == kControlSpeedBar) {
            EXPECT_EQ(box.w, 62);
            EXPECT_EQ(box.h, 7);
        } else {
            EXPECT_GT(box.x, countersRight) << place.name;
            EXPECT_LT(box.x + box.w, clockLeft) << place.name;
        }
        EXPECT_FALSE(box.overlaps(clock)) << place.name;
        EXPECT_FALSE(box.overlaps(speed)) << place.name;
        // Each box is checked against all earlier boxes, so every pair of controls is compared
        // once.
        for (const Box& other : placed) EXPECT_FALSE(box.overlaps(other)) << place.name;
        placed.push_back(box);
    }
    // Every counter icon's box is also checked against every control box.
    for (const CounterPlace& counter : counterPlaces())
        for (const Box& box : placed)
            EXPECT_FALSE(box.overlaps({counter.x, counter.y, kCounterIconWidth, kCounterIconHeight})) << counter.icon;
}

TEST(GameDatafile, ThePanelPictureLeavesTheNumbersWellsClear)
{
    // The game restores the clock's and the speed's backgrounds from the
    // panel alone, so picture 17 must not draw there.
    const IndexedImage& plate = pictures()[kGamePanelPicture];
    for (const Box& well : {Box{kClockX, kClockY, kClockWidth, kClockHeight},
                            Box{kSpeedNumberX, kSpeedNumberY, kSpeedNumberWidth, kSpeedNumberHeight}})
        for (int y = well.y; y < well.y + well.h; ++y) {
            for (int x = well.x; x < well.x + well.w; ++x) {
                // Converts screen coordinates into picture coordinates; points outside the picture
                // are skipped.
                const int px = x - kPanelPictureX, py = y - kPanelPictureY;
                if (px >= 0 && py >= 0 && px < plate.width && py < plate.height) {
                    // A 0 here means the panel picture draws nothing at this point.
                    ASSERT_EQ(plate.at(px, py), 0) << x << "," << y;
                }
            }
        }
}

TEST(GameDatafile, StripsHoldThreeDifferentLooks)
{
    for (const ControlPlace& place : controlPlaces()) {
        if (place.control == kControlSpeedBar) continue; // the game draws the bar itself
        // The control's strip is picture kGameFirstControl + control.
        const IndexedImage& strip = pictures()[static_cast<std::size_t>(int{kGameFirstControl} + place.control)];
        std::vector<std::vector<std::uint8_t>> looks(3);
        for (int look = 0; look < 3; ++look)
            for (int y = 0; y < place.faceHeight; ++y)
                for (int x = 0; x < place.faceWidth; ++x) looks[look].push_back(strip.at(x, look * place.faceHeight + y));
        EXPECT_NE(looks[0], looks[1]) << place.name;
        EXPECT_NE(looks[0], looks[2]) << place.name;
        EXPECT_NE(looks[1], looks[2]) << place.name;
    }
}

TEST(GameDatafile, PicturesComeOutTheSameEveryTime)
{
    // Compares every image of a fresh drawing with the cached one, so any output that varies
    // between runs makes this test fail.
    EXPECT_EQ(drawGamePictures(COOPLA_ASSETS_DIR), pictures());
}

}  // namespace
