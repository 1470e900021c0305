/*
 * Unit tests for the level-group model: a new default group, normalising levels and groups left
 * incomplete, reordering and editing the level list, splitting and splicing groups, password
 * lookup and the info text lines. Each test builds levels with the two helpers below. Each level
 * gets a name, so the list order can be checked as a vector of strings. The one test that changes
 * a global setting resets all settings before and after its call.
 */
#include <gtest/gtest.h>

#include "ground/settings/settings.h"
#include "level/model/level_group.h"
#include "level/model/level_info.h"
#include "tests/level/level_test_util.h"

namespace {

// Builds a heap level from NewTestLevel with the given name and password. The password defaults to
// empty, so most callers pass only a name.
std::unique_ptr<Level> Named(const char* name, const char* password = "")
{
    auto level = std::make_unique<Level>(NewTestLevel());
    level->name = name;
    level->password = password;
    return level;
}

// Lists the group's level names in order. A level with no name shows as "?", so an unset name
// still appears in a failure message.
std::vector<std::string> Names(const LevelGroup& group)
{
    std::vector<std::string> names;
    for (const auto& level : group.levels) names.push_back(level->name.value_or("?"));
    return names;
}

// A new group holds one 20 by 13 level named untitled, with every square empty, and that level is
// current.
TEST(NewGroup, OneEmptyUntitledLevel)
{
    LevelGroup group;
    ASSERT_EQ(NewGroup(group), RESULT_OK);
    ASSERT_EQ(LevelCount(group), 1u);
    const Level& level = *FirstLevel(group);
    EXPECT_EQ(level.width, 20u);
    EXPECT_EQ(level.height, 13u);
    EXPECT_EQ(level.name, "untitled");
    EXPECT_EQ(group.name, "untitled");
    EXPECT_EQ(group.finishedMessage, kDefaultGroupFinishedMessage);
    EXPECT_EQ(group.groupWord, 1u);
    EXPECT_EQ(group.current, &level);
    for (const LevelSquare& square : level.grid) EXPECT_TRUE(SquareIsEmpty(square));
}

TEST(NormaliseLevel, UnsetValuesTakeDefaultsAndStoredOnesStay)
{
    // Settings are reset first so the offset set below is the only non-default value. They are
    // reset again after the call so later tests do not see it.
    ResetSettingsToDefaults();
    settings::levelbackgroundinitialboardoffset = 3;
    Level level;
    // The empty name and the time limit of 99 are kept, while unset parameters take defaults such
    // as 10 chickens at start.
    level.name = "";
    level.parameters[TimeLimit] = 99;
    // A zero width and a height of 1000 both come back as the default 20 by 13 grid, which is 20 ×
    // 13 = 260 squares.
    level.width = 0;
    level.height = 1000; // no sound file has this; never make such a grid
    ASSERT_EQ(NormaliseLevel(level), RESULT_OK);
    ResetSettingsToDefaults();
    EXPECT_EQ(level.name, "");
    EXPECT_EQ(level.author, "");
    EXPECT_EQ(level.parameters[TimeLimit], 99);
    EXPECT_EQ(level.parameters[ChickensAtStart], 10);
    EXPECT_EQ(level.parameters[TimeToHatchEgg], 180);
    EXPECT_EQ(level.spritePoolSize, 2048u);
    // The initial board offset comes from the setting of 3 made above, not from a fixed default.
    EXPECT_EQ(level.initialBoardOffset, 3);
    EXPECT_EQ(level.newBoardOffset, 5);
    EXPECT_EQ(level.reserved, 0);
    EXPECT_EQ(level.keys, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(level.width, 20u);
    EXPECT_EQ(level.height, 13u);
    EXPECT_EQ(level.grid.size(), 260u);
}

TEST(NormaliseGroup, RepairsWhatAPartialReadLeaves)
{
    LevelGroup group;
    // A dataLength larger than the bytes held is treated as no data, and both are cleared. The
    // group also gets one level, which becomes current.
    group.dataLength = 10; // its bytes never arrived
    group.data = {1, 2, 3};
    ASSERT_EQ(NormaliseGroup(group), RESULT_OK);
    EXPECT_EQ(group.dataLength, 0u);
    EXPECT_TRUE(group.data.empty());
    EXPECT_EQ(LevelCount(group), 1u);
    EXPECT_EQ(group.current, FirstLevel(group));
}

TEST(LevelList, OrderOperations)
{
    LevelGroup group;
    for (const char* name : {"a", "b", "c", "d"}) ASSERT_EQ(AppendLevel(group, Named(name)), RESULT_OK);
    Level* a = LevelAt(group, 0);
    Level* c = LevelAt(group, 2);
    Level* d = LevelAt(group, 3);
    // The ends of the list have no neighbour and give nullptr rather than wrapping.
    EXPECT_EQ(NextLevel(group, d), nullptr);
    EXPECT_EQ(PreviousLevel(group, a), nullptr);
    EXPECT_EQ(PreviousLevel(group, c)->name, "b");

    // MoveLevel takes a target index: moving d to 0 puts it first, and moving it to 3 puts it last
    // again.
    ASSERT_TRUE(MoveLevel(group, d, 0));
    EXPECT_EQ(Names(group), (std::vector<std::string>{"d", "a", "b", "c"}));
    ASSERT_TRUE(MoveLevel(group, d, 3));
    EXPECT_EQ(Names(group), (std::vector<std::string>{"a", "b", "c", "d"}));
    ASSERT_TRUE(ExchangeLevels(group, a, c));
    EXPECT_EQ(Names(group), (std::vector<std::string>{"c", "b", "a", "d"}));
    // Insertion is anchored on a level pointer, not an index. x lands before a at index 2 and y
    // after d at the end, leaving a at index 3.
    ASSERT_EQ(InsertLevelBefore(group, a, Named("x")), RESULT_OK);
    ASSERT_EQ(InsertLevelAfter(group, d, Named("y")), RESULT_OK);
    EXPECT_EQ(Names(group), (std::vector<std::string>{"c", "b", "x", "a", "d", "y"}));
    EXPECT_EQ(PositionOf(group, a), 3);

    group.current = a;
    // Replacing the current level hands back ownership of the old one, the same object as a, and
    // makes the replacement current.
    std::unique_ptr<Level> old = ReplaceLevel(group, a, Named("z"));
    EXPECT_EQ(old.get(), a);
    EXPECT_EQ(CurrentLevel(group)->name, "z");
    // Detaching the current level clears current, and CurrentLevel then falls back to the first
    // level.
    std::unique_ptr<Level> detached = DetachLevel(group, CurrentLevel(group));
    EXPECT_EQ(group.current, nullptr);
    EXPECT_EQ(CurrentLevel(group)->name, "c") << "no current level means the first";
    // A level no longer in the group cannot anchor an insertion, so the call fails with
    // ERR_SANITY.
    EXPECT_EQ(InsertLevelAfter(group, detached.get(), Named("q")), ERR_SANITY);
}

TEST(LevelList, SplitAndMerge)
{
    LevelGroup group;
    group.groupWord = 77;
    for (const char* name : {"a", "b", "c", "d"}) AppendLevel(group, Named(name));
    Level* c = LevelAt(group, 2);
    // The current level d lies in the part that is split off. The tail takes it as current and the
    // first group's current is cleared.
    group.current = LevelAt(group, 3);
    std::unique_ptr<LevelGroup> tail;
    ASSERT_EQ(SplitGroupFrom(group, c, &tail), RESULT_OK);
    EXPECT_EQ(Names(group), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Names(*tail), (std::vector<std::string>{"c", "d"}));
    EXPECT_EQ(tail->groupWord, 77u);
    EXPECT_EQ(tail->current->name, "d");
    EXPECT_EQ(group.current, nullptr);

    // Splicing after a moves every tail level in front of b and leaves the tail empty. The objects
    // themselves move, so pointer c is still valid at index 1.
    ASSERT_EQ(SpliceGroupAfter(group, LevelAt(group, 0), *tail), RESULT_OK);
    EXPECT_EQ(Names(group), (std::vector<std::string>{"a", "c", "d", "b"}));
    EXPECT_EQ(LevelCount(*tail), 0u);
    EXPECT_EQ(LevelAt(group, 1), c) << "levels keep their identity";
}

TEST(LevelList, FindByPasswordIgnoresCase)
{
    LevelGroup group;
    AppendLevel(group, Named("a"));
    AppendLevel(group, Named("b", "Chicken"));
    AppendLevel(group, Named("c", "chicken"));
    // Matching ignores case and returns the first match in list order, b rather than c.
    EXPECT_EQ(FindLevelByPassword(group, "cHICKEN")->name, "b");
    EXPECT_EQ(FindLevelByPassword(group, "duck"), nullptr);
}

TEST(LevelInfo, Texts)
{
    LevelGroup group;
    ASSERT_EQ(NewGroup(group), RESULT_OK);
    Level& level = *FirstLevel(group);
    level.password = "pw";
    level.author = "me";
    level.text = "100% fun";
    EXPECT_EQ(LevelInfoText(level), "Name: untitled\nPassword: pw\nBy: me\n\n100% fun");
    EXPECT_EQ(LevelSizeLine(level), "Level size: X: 20, Y: 13 ");
    EXPECT_EQ(LevelsInGroupLine(group), "Levels in group: 1 ");
    EXPECT_EQ(CurrentLevelLine(group), "Current level # in group: 0 ");
    group.current = nullptr;
    // With no current level the position line shows 32768 in place of an index.
    EXPECT_EQ(CurrentLevelLine(group), "Current level # in group: 32768 ");
}

} // namespace
