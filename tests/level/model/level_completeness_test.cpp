/*
 * Tests CheckLevelComplete and CheckGroupComplete. Each returns the failed rule with its square,
 * direction or spacewarp set, and DescribeCompleteness turns that into text. The levels use the
 * default size, whose last column is 19 and last row 12. PlayableLevel is a minimal complete
 * level, and the tests break it, or build a bare one, one rule at a time.
 */
#include <gtest/gtest.h>

#include "level/model/level_completeness.h"
#include "level/model/level_group.h"
#include "tests/level/level_test_util.h"

namespace {

// A tap at (0,5) feeding a straight run to the exit at (19,5).
Level PlayableLevel()
{
    Level level = NewTestLevel();
    Place(level, 0, 5, kChickensTap);
    // Pipes fill columns 1 to 18, so every opening from the tap to the exit is answered by its
    // neighbour.
    for (int x = 1; x < 19; ++x) Place(level, x, 5, kPipeLeftRight);
    Place(level, 19, 5, kExit);
    return level;
}

TEST(Completeness, AnEmptyLevelHasNoTap)
{
    const Completeness result = CheckLevelComplete(NewTestLevel());
    EXPECT_EQ(result.rule, CompletenessRule::NoChickensTap);
    EXPECT_EQ(DescribeCompleteness(result), "The level has no chickens tap.");
}

TEST(Completeness, ARunFromTapToExitIsComplete) { EXPECT_TRUE(LevelIsComplete(PlayableLevel())); }

TEST(Completeness, AnOpeningFacingNothingIsIncomplete)
{
    Level level = NewTestLevel();
    Place(level, 0, 5, kChickensTap);
    Place(level, 19, 5, kExit);
    // The dead-end answers only the exit, so the tap's right opening into the empty (1,5) is
    // reported; placing a dead-end at (1,5) below then completes the level.
    Place(level, 18, 5, kDeadEnd);
    const Completeness result = CheckLevelComplete(level);
    EXPECT_EQ(result.rule, CompletenessRule::UnmatchedOpening);
    EXPECT_EQ(result.x, 0);
    EXPECT_EQ(result.y, 5);
    EXPECT_EQ(result.direction, DirRight);
    EXPECT_EQ(DescribeCompleteness(result), "Square (0, 5) and its right neighbour do not both open towards each other.");

    Place(level, 1, 5, kDeadEnd);
    EXPECT_TRUE(LevelIsComplete(level));
}

TEST(Completeness, AnOpeningMustBeAnsweredFromEitherSide)
{
    Level level = PlayableLevel();
    // (4,6) opens up into (4,5), whose pipe does not open down.
    Place(level, 4, 6, kPipeUpDown);
    Place(level, 4, 7, kDeadEnd);
    const Completeness result = CheckLevelComplete(level);
    EXPECT_EQ(result.rule, CompletenessRule::UnmatchedOpening);
    EXPECT_EQ(result.x, 4);
    EXPECT_EQ(result.y, 5);
    // The report names (4,5), whose pipe lacks the answering opening, and the direction down
    // towards the pipe that opens at it.
    EXPECT_EQ(result.direction, DirDown);
}

TEST(Completeness, NoExit)
{
    Level level = NewTestLevel();
    Place(level, 0, 5, kChickensTap);
    Place(level, 1, 5, kDeadEnd);
    EXPECT_EQ(CheckLevelComplete(level).rule, CompletenessRule::NoExit);
}

TEST(Completeness, ALoneSpacewarpIsIncomplete)
{
    Level level = PlayableLevel();
    const TileIndex warpDown = kFirstSpacewarp + DirDown;
    // The last Place argument is the set: two warps of set 0 form a pair and the level stays
    // complete, while the single warp of set 1 is reported with its set and column.
    Place(level, 3, 1, warpDown, 0);
    Place(level, 3, 2, kDeadEnd);
    Place(level, 8, 1, warpDown, 0);
    Place(level, 8, 2, kDeadEnd);
    EXPECT_TRUE(LevelIsComplete(level));
    Place(level, 12, 1, warpDown, 1);
    Place(level, 12, 2, kDeadEnd);
    const Completeness result = CheckLevelComplete(level);
    EXPECT_EQ(result.rule, CompletenessRule::LoneSpacewarp);
    EXPECT_EQ(result.spacewarpSet, 1u);
    EXPECT_EQ(result.x, 12);
}

struct EdgeCase {
    const char* name;
    int x, y;
    TileIndex tile;
    int deadEndX, deadEndY; // answers the tile's other opening
};

class OpeningsOffTheLevel : public testing::TestWithParam<EdgeCase> {};

// A file can hold what the editor would refuse: an opening off the level
// has no neighbour to answer it, and the game turns objects back there.
TEST_P(OpeningsOffTheLevel, LeaveTheLevelComplete)
{
    const EdgeCase& c = GetParam();
    Level level = PlayableLevel();
    // Written straight into layers[0] instead of through Place, since PlaceObject refuses pipes
    // that open off the level, as the placement table shows.
    level.Square(c.x, c.y).layers[0] = {c.tile, 0, 0};
    Place(level, c.deadEndX, c.deadEndY, kDeadEnd);
    EXPECT_TRUE(LevelIsComplete(level)) << DescribeCompleteness(CheckLevelComplete(level));
}

INSTANTIATE_TEST_SUITE_P(Edges, OpeningsOffTheLevel,
                         testing::Values(EdgeCase{"top", 10, 0, kPipeUpDown, 10, 1},
                                         EdgeCase{"bottom", 10, 12, kPipeUpDown, 10, 11},
                                         EdgeCase{"left", 0, 9, kPipeLeftRight, 1, 9},
                                         EdgeCase{"right", 19, 9, kPipeLeftRight, 18, 9},
                                         EdgeCase{"corner", 0, 0, kPipeUpLeftDownRight, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Completeness, GroupsNeedLevelsAndEveryLevelComplete)
{
    LevelGroup group;
    // An empty group fails with its own rule before any level is examined.
    EXPECT_EQ(CheckGroupComplete(group).rule, CompletenessRule::EmptyGroup);
    AppendLevel(group, std::make_unique<Level>(PlayableLevel()));
    EXPECT_TRUE(GroupIsComplete(group));
    AppendLevel(group, std::make_unique<Level>(NewTestLevel()));
    const Completeness result = CheckGroupComplete(group);
    // levelPosition counts from zero while the message counts from one: position 1 reads "Level
    // 2".
    EXPECT_EQ(result.levelPosition, 1);
    EXPECT_EQ(DescribeCompleteness(result), "Level 2: The level has no chickens tap.");
}

} // namespace
