/*
 * Tests how palette items map to object numbers, which help text each object and tile type gets,
 * and how the current object and tile type change when a group or item is chosen or the object is
 * turned, mirrored, wheeled or flipped. The ObjectChoice and Turning fixtures build on
 * EditorFixture, whose Choose helper picks the group and object before each call. The checks then
 * read state.currentObject(), state.currentTileType and the refresh flags. The ObjectGroups test
 * also checks, over every object up to kLastObject, how many of groups 0 to 5 list it.
 */
#include "screens/cset/model/current_object.h"
#include "screens/cset/model/object_groups.h"
#include "screens/cset/model/object_help.h"
#include "tests/screens/cset/model/editor_fixture.h"

namespace {

TEST(ObjectGroups, ItemsMapToTheirObjects)
{
    EXPECT_EQ(ObjectOfItem(kOrdinaryPipesGroup, 0), 1);
    // Item order does not follow object numbers: item 3 gives object 8 while item 4 gives object
    // 3.
    EXPECT_EQ(ObjectOfItem(kOrdinaryPipesGroup, 3), 8);
    EXPECT_EQ(ObjectOfItem(kOrdinaryPipesGroup, 4), 3);
    EXPECT_EQ(ObjectOfItem(kOrdinaryPipesGroup, 27), 28);
    EXPECT_EQ(ObjectOfItem(kCommandPipesGroup, 48), kExit);
    EXPECT_EQ(ObjectOfItem(kInterchangesGroup, 79), 109);
    EXPECT_EQ(ObjectOfItem(kSpeciesGroup, 7), 195);
    EXPECT_EQ(ObjectOfItem(kObstaclesGroup, 12), 187);
    EXPECT_EQ(ObjectOfItem(kArrowsGroup, 15), 174);
    // Item 16 lies past the arrows group's last item, so no object comes back and the result is
    // -1.
    EXPECT_EQ(ObjectOfItem(kArrowsGroup, 16), -1);
    // Every placeable object but the empty tile and the reserved pipe is in
    // exactly one group.
    for (ObjectIndex o = 0; o <= kLastObject; ++o) {
        // A non-negative ItemOfObject means the object has an item in group g, so this counts the
        // groups that list it.
        int groups = 0;
        for (int g = 0; g < 6; ++g) groups += ItemOfObject(g, o) >= 0;
        // Expecting exactly 1 catches an object listed in two groups as well as one listed in
        // none.
        EXPECT_EQ(groups, o == 0 || o == kReservedPipe ? 0 : 1) << o;
    }
}

TEST(ObjectHelp, TextsByObjectAndType)
{
    EXPECT_STREQ(ObjectHelpText(1, 2), "Ordinary pipe (colour scheme #3).");
    // The ordinary pipe's types reach only 2 or so, so type 9 falls back to the type 0 text.
    EXPECT_STREQ(ObjectHelpText(1, 9), "Ordinary pipe (colour scheme #1).") << "a type it lacks counts as 0";
    EXPECT_STREQ(ObjectHelpText(kChickensTap, 0), "Chickens tap:\nThis is where the chickens originate from.");
    EXPECT_STREQ(ObjectHelpText(kSplitter, 2),
                 "Anticlockwise 8-way splitter tile:\nAnything entering the centre of this square is sent off in the "
                 "direction of the arrow which is rotated 1 step anticlockwise each time something passes over "
                 "it.\nA splitter-arrow obstacle may be placed to state the initial direction. With no arrow, the "
                 "initial direction will be random.");
    EXPECT_STREQ(ObjectHelpText(195, 0), "Duck facing bottom (the direction it will move when the level starts).");
    EXPECT_STREQ(ObjectHelpText(175, 0), "Bomb:\nBlows up any object that touches it (and then disappears).");
    // Types 0 to 3 are checked for every object, including types an object lacks, which fall back
    // as above.
    for (ObjectIndex o = 1; o <= kLastObject; ++o)
        for (TileType t = 0; t < 4; ++t) EXPECT_STRNE(ObjectHelpText(o, t), "") << o;
}

class ObjectChoice : public EditorFixture {};

// Choosing the exit leaves type 3 as it was, while choosing item 0 of the same group resets the
// type to 0.
TEST_F(ObjectChoice, TheExitKeepsTypeThreeTheTapDoesNot)
{
    state.currentTileType = 3;
    ChooseGroupItem(state, kCommandPipesGroup, 48);
    EXPECT_EQ(state.paletteObject[kCommandPipesGroup], kExit);
    EXPECT_EQ(state.currentTileType, 3u);
    ChooseGroupItem(state, kCommandPipesGroup, 0);
    EXPECT_EQ(state.currentTileType, 0u);
}

TEST_F(ObjectChoice, AGroupButtonTurnsEraserAndRandomTileOff)
{
    // The eraser is set first so that turning the random tile on can be seen to switch it off.
    SetEraser(state, true);
    SetRandomTile(state, true);
    EXPECT_FALSE(state.eraserOn) << "the two exclude each other";
    // Choosing a group switches the random tile off and makes that group the current palette.
    ChooseObjectGroup(state, kArrowsGroup);
    EXPECT_FALSE(state.randomTileOn);
    EXPECT_EQ(state.currentPalette, kArrowsGroup);
}

// One row of the turning table: the group and object chosen, the mapping applied and the object
// expected afterwards.
struct TurnCase {
    int group;
    ObjectIndex object;
    TileMapping mapping;
    ObjectIndex expected;
};

class Turning : public EditorFixture, public testing::WithParamInterface<TurnCase> {};

TEST_P(Turning, TheCurrentObject)
{
    const TurnCase& c = GetParam();
    Choose(c.group, c.object);
    TransformCurrentObject(state, c.mapping);
    EXPECT_EQ(state.currentObject(), c.expected);
}

// Ducks and arrows are a base number plus a direction, so a clockwise turn takes 188 + DirLeft to
// 188 + DirUpLeft. Obstacle 180 and the chickens tap come back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Table, Turning,
    testing::Values(TurnCase{kOrdinaryPipesGroup, kPipeLeftRight, TileMapping::TurnClockwise, kPipeUpLeftDownRight},
                    TurnCase{kOrdinaryPipesGroup, kPipeLeftRight, TileMapping::QuarterRight, kPipeUpDown},
                    TurnCase{kSpeciesGroup, 188 + DirLeft, TileMapping::TurnClockwise, 188 + DirUpLeft},
                    TurnCase{kArrowsGroup, 159 + DirUp, TileMapping::MirrorTopBottom, 159 + DirDown},
                    TurnCase{kArrowsGroup, 167 + DirRight, TileMapping::MirrorLeftRight, 167 + DirLeft},
                    TurnCase{kObstaclesGroup, 180, TileMapping::TurnClockwise, 180},
                    // A tap has no turned counterpart: it stays.
                    TurnCase{kCommandPipesGroup, kChickensTap, TileMapping::TurnClockwise, kChickensTap}));

TEST_F(ObjectChoice, MirroringASplitterSwapsItsTurningSense)
{
    Choose(kCommandPipesGroup, kSplitter);
    state.currentTileType = 1;
    TransformCurrentObject(state, TileMapping::MirrorLeftRight);
    // Type 1 becomes type 2, and refresh.tileType is set so that the type display is redrawn.
    EXPECT_EQ(state.currentTileType, 2u);
    EXPECT_TRUE(state.refresh.tileType);
}

TEST_F(ObjectChoice, TheWheelTurnsClockwiseForANegativeDeltaUnlessInverted)
{
    Choose(kArrowsGroup, 159 + DirUp);
    // A delta of -1 with both flags clear moves the arrow one step clockwise, from up to up-right.
    TurnCurrentObjectByWheel(state, -1, false, false);
    EXPECT_EQ(state.currentObject(), 159 + DirUpRight);
    // The last flag inverts the direction, so the same delta turns the arrow back to up.
    TurnCurrentObjectByWheel(state, -1, false, true);
    EXPECT_EQ(state.currentObject(), 159 + DirUp);
    // With the third flag set, a delta of 1 takes the arrow from up to left.
    TurnCurrentObjectByWheel(state, 1, true, false);
    EXPECT_EQ(state.currentObject(), 159 + DirLeft);
}

TEST_F(ObjectChoice, TheMiddleButtonFlipsTheChosenInterchangeOrDuck)
{
    Choose(kInterchangesGroup, 35);
    // Interchange 35 flips to 34 and a left-facing duck to a right-facing one, while obstacle 176
    // has no flipped form and stays.
    FlipChosenObject(state);
    EXPECT_EQ(state.currentObject(), 34);
    Choose(kSpeciesGroup, 188 + DirLeft);
    FlipChosenObject(state);
    EXPECT_EQ(state.currentObject(), 188 + DirRight);
    Choose(kObstaclesGroup, 176);
    FlipChosenObject(state);
    EXPECT_EQ(state.currentObject(), 176);
}

} // namespace
