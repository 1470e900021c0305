/*
 * Tests for PlaceSound, which scales a slot's volume by how far a position lies outside the 640 by
 * 480 screen and pans it from 0 at the left to 255 at the right. Distance attenuates smoothly: one
 * screen to the left leaves a third of the volume. The extreme int positions check that the
 * distance does not overflow into a loud or wrapped result.
 */
#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "audio/sound/sound_position.h"

namespace {

struct PlacementCase {
    const char* name;
    int x, y;
    int volume;  // for a slot volume of 255
    int pan;
};

// Lets googletest show the case name instead of the struct's raw bytes.
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class SoundPositionTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(SoundPositionTest, VolumeAndPanFollowThePosition)
{
    const PlacementCase& c = GetParam();
    const SoundPlacement placed = PlaceSound(255, c.x, c.y);
    EXPECT_EQ(placed.volume, c.volume);
    EXPECT_EQ(placed.pan, c.pan);
}

// The distance is measured in whole units of 32 pixels squared: 61 pixels out
// counts as the square root of 3 units, so 217 rather than 214.
INSTANTIATE_TEST_SUITE_P(
    Positions, SoundPositionTest,
    testing::Values(PlacementCase{"Centre", 320, 240, 255, 127},
                    PlacementCase{"OneScreenLeftIsAThird", -640, 240, 85, 0},
                    PlacementCase{"PastTheRightEdge", 700, 240, 217, 255},
                    PlacementCase{"TopLeftCorner", 0, 0, 255, 0},
                    PlacementCase{"BottomRightPixel", 639, 479, 255, 255},
                    PlacementCase{"OneScreenBelow", 320, 479 + 480, 102, 127},
                    PlacementCase{"JustOutsideIsStillFull", -31, 100, 255, 0},
                    PlacementCase{"AsFarAsCanBeIsQuietNotWrappedAround", INT_MIN, INT_MIN, 13, 0},
                    PlacementCase{"FarRightAndBelow", INT_MAX, INT_MAX, 13, 255}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

TEST(SoundPosition, TheAttenuationScalesTheSlotsOwnVolume)
{
    // The slot volume is scaled by the same third as 255 to 85: 63 gives 21, and 0 stays 0.
    EXPECT_EQ(PlaceSound(63, -640, 240).volume, 21);
    EXPECT_EQ(PlaceSound(0, -640, 240).volume, 0);
}

} // namespace
