#include <gtest/gtest.h>

#include "level/model/level_corners.h"
#include "tests/level/level_test_util.h"

namespace {

// Two diagonals crossing where squares (5,5), (6,5), (5,6) and (6,6) meet:
// "back" joins (5,5) and (6,6), "slash" joins (6,5) and (5,6).
class Crossing : public testing::Test {
protected:
    void PlaceBack()
    {
        Place(level, 5, 5, kPipeUpLeftDownRight);
        Place(level, 6, 6, kPipeUpLeftDownRight);
    }
    void PlaceSlash()
    {
        Place(level, 6, 5, kPipeUpRightDownLeft);
        Place(level, 5, 6, kPipeUpRightDownLeft);
    }
    // Bits of the back diagonal, then of the slash, at the crossing.
    std::array<bool, 4> Bits() const
    {
        return {(level.Square(5, 5).corners & 0x8) != 0, (level.Square(6, 6).corners & 0x1) != 0,
                (level.Square(6, 5).corners & 0x4) != 0, (level.Square(5, 6).corners & 0x2) != 0};
    }
    static constexpr std::array<bool, 4> kBackUnder{true, true, false, false};
    static constexpr std::array<bool, 4> kSlashUnder{false, false, true, true};

    Level level = NewTestLevel();
};

TEST_F(Crossing, TheLastPlacedPairLiesOnTop)
{
    PlaceBack();
    PlaceSlash();
    EXPECT_EQ(Bits(), kBackUnder);
    EXPECT_EQ(CrossingCorners(level, 5, 5), 0x8u);
    EXPECT_EQ(CrossingCorners(level, 6, 5), 0x4u);
    EXPECT_EQ(CrossingCorners(level, 4, 4), 0x0u);
}

TEST_F(Crossing, ToggleSwapsWhichPipeIsOnTop)
{
    PlaceBack();
    PlaceSlash();
    EXPECT_EQ(ToggleCorners(level, 5, 5, 0xF), 0x8u);
    EXPECT_EQ(Bits(), kSlashUnder);
    EXPECT_EQ(ToggleCorners(level, 6, 6, 0x1), 0x1u);
    EXPECT_EQ(Bits(), kBackUnder);
    EXPECT_EQ(ToggleCorners(level, 2, 2, 0xF), 0x0u) << "no crossing there";
}

TEST_F(Crossing, RemovingAPipeLeavesTheOtherOnTop)
{
    PlaceBack();
    PlaceSlash();
    ToggleCorners(level, 5, 5, 0x8); // slash under
    EXPECT_EQ(RemoveLayer(level, 6, 6, 0), 0);
    // What is left of the back diagonal now lies under the slash.
    EXPECT_EQ(Bits(), kBackUnder);
    EXPECT_EQ(CrossingCorners(level, 5, 5), 0x0u);
}

TEST_F(Crossing, DeadEndsDoNotFormAPair)
{
    Place(level, 5, 5, kDeadEnd);
    Place(level, 6, 6, kDeadEnd);
    PlaceSlash();
    EXPECT_EQ(CrossingCorners(level, 5, 5), 0x0u);
    EXPECT_EQ(ToggleCorners(level, 5, 5, 0x8), 0x0u);
}

TEST_F(Crossing, RepairSettlesDisagreementsAndDropsStrayBits)
{
    PlaceBack();
    PlaceSlash();
    // The back diagonal's squares disagree: one says under, one says on top.
    level.Square(6, 6).corners &= ~0x1u;
    level.Square(0, 0).corners = 0xF;     // points outside and at nothing
    level.Square(10, 10).corners = 0x8;   // no crossing pipe behind it
    RepairCorners(level);
    EXPECT_EQ(Bits(), kSlashUnder);
    EXPECT_EQ(level.Square(0, 0).corners, 0u);
    EXPECT_EQ(level.Square(10, 10).corners, 0u);
}

TEST_F(Crossing, NormalisingRepairs)
{
    PlaceBack();
    level.Square(5, 5).corners = 0xF;
    EXPECT_EQ(NormaliseLevel(level), RESULT_OK);
    EXPECT_EQ(level.Square(5, 5).corners, 0u);
}

TEST_F(Crossing, ClearingARectangleClearsBitsPointingIntoIt)
{
    PlaceBack();
    PlaceSlash();
    ClearRectangle(level, 6, 6, 3, 3);
    EXPECT_EQ(level.Square(6, 6).layers[0].tile, kEmptyTile);
    // (5,5) pointed into the cleared square and is cleared; the cleared
    // square keeps the bit that points out of the rectangle.
    EXPECT_EQ(Bits(), (std::array<bool, 4>{false, true, false, false}));
}

TEST_F(Crossing, BitsThatPointOutsideAreCleared)
{
    for (auto& square : level.grid) square.corners = 0xF;
    ClearOutsideCornerBits(level);
    EXPECT_EQ(level.Square(0, 0).corners, 0x8u);
    EXPECT_EQ(level.Square(19, 12).corners, 0x1u);
    EXPECT_EQ(level.Square(5, 0).corners, 0xCu);
    EXPECT_EQ(level.Square(5, 5).corners, 0xFu);
}

} // namespace
