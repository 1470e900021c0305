/*
 * Checks MergeLoadedGroup against scripted prompts. A merge whose combined level count would pass
 * 255 is refused with a single error box, and the target group is left untouched. A merge that
 * reaches exactly 255 puts the loaded levels straight after the current level and reports success.
 */
#include <gtest/gtest.h>

#include "level/groups/group_merge.h"
#include "tests/level/groups/group_fixture.h"
#include "tests/level/groups/scripted_prompts.h"

namespace {

TEST(GroupMerge, MoreThanTwoHundredAndFiftyFiveLevelsAreRefused)
{
    // 100 + 156 = 257 levels, two over the 255 limit that the message names; the next test's 100 +
    // 155 = 255 is accepted, so the limit is inclusive.
    std::unique_ptr<LevelGroup> group = MakeGroup("Ours", 100);
    ScriptedPrompts prompts;
    EXPECT_EQ(MergeLoadedGroup(prompts, *group, MakeGroup("Theirs", 156)), RESULT_NOT_PERFORMED);
    // The refused merge must not have added any of the loaded levels.
    EXPECT_EQ(LevelCount(*group), 100u);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].instance, BoxInstance::Error);
    EXPECT_EQ(prompts.shown[0].title, "Oh dear!");
    EXPECT_EQ(prompts.shown[0].button, "Oopsie");
    EXPECT_EQ(prompts.shown[0].text,
              "These groups have toomany levels to merge. The maximum number of levels per group is 255.\nGroup "
              "\"Ours\" has 100 levels, and Group \"Theirs\" has 156 levels.\nThe groups will not be merged");
}

TEST(GroupMerge, TheLevelsGoInAfterTheCurrentLevel)
{
    std::unique_ptr<LevelGroup> group = MakeGroup("Ours", 100);
    // With levels[1] ("Ours 2") current, "Theirs 1" must land at index 2, "Theirs 155" at 2 + 154
    // = 156, and "Ours 3" is pushed to 157.
    group->current = group->levels[1].get();
    ScriptedPrompts prompts;
    EXPECT_EQ(MergeLoadedGroup(prompts, *group, MakeGroup("Theirs", 155)), RESULT_OK);
    ASSERT_EQ(LevelCount(*group), 255u);
    EXPECT_EQ(group->levels[1]->name, "Ours 2");
    EXPECT_EQ(group->levels[2]->name, "Theirs 1");
    EXPECT_EQ(group->levels[156]->name, "Theirs 155");
    EXPECT_EQ(group->levels[157]->name, "Ours 3");
    // The current pointer still refers to the same Level object after the insertion.
    EXPECT_EQ(group->current, group->levels[1].get());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "Merge succeeded");
    EXPECT_EQ(prompts.shown[0].text, "The 155 levels of the merged group \"Theirs\" have successfully been merged "
                                     "into the current group \"Ours\" (which now contains 255 levels) after the "
                                     "current level.");
}

} // namespace
