/*
 * Tests the layer buttons and the obstacle and corners button of the selected square. Dropping one
 * layer button on another exchanges the two layers with the left button. With the right button, it
 * moves the source layer and shifts those between, and nearHalf picks which side of the target it
 * lands on. Clicks paint, change the type or erase a layer, and CornerRegionAt maps a click in the
 * obstacle button to a corner flag. FillFourLayers stacks four pipes in (5, 5) so that each test
 * can see where each one ends up.
 */
#include "level/model/level_corners.h"
#include "screens/cset/model/flood_fill.h"
#include "screens/cset/model/layer_area.h"
#include "screens/cset/model/level_pointer.h"
#include "screens/cset/model/object_groups.h"
#include "screens/cset/model/selection.h"
#include "screens/cset/model/undo_commands.h"
#include "tests/screens/cset/model/editor_fixture.h"

namespace {

class LayerArea : public EditorFixture {
protected:
    // Four pipes without common openings in layers 0..3 of (5, 5).
    void FillFourLayers()
    {
        layers = {Pipe(DirLeft, DirRight), Pipe(DirUp, DirDown), Pipe(DirUpLeft, DirDownRight),
                  Pipe(DirUpRight, DirDownLeft)};
        // The test reads layers back in order, so each Place on the same square here must fill the
        // next layer, from 0 up to 3.
        for (TileIndex t : layers) Place(level(), 5, 5, t);
        SelectSquare(state, 5, 5);
    }
    std::array<TileIndex, 4> Layers() { return {tile(5, 5, 0), tile(5, 5, 1), tile(5, 5, 2), tile(5, 5, 3)}; }
    std::array<TileIndex, 4> layers{};
};

TEST_F(LayerArea, LeftDragExchangesTwoLayers)
{
    FillFourLayers();
    DropLayerButton(state, 0, 2, kLeftButton, false);
    EXPECT_EQ(Layers(), (std::array<TileIndex, 4>{layers[2], layers[1], layers[0], layers[3]}));
}

struct ShuffleCase {
    int source, target;
    bool nearHalf;
    std::array<int, 4> order; // which old layer ends up in each position
};

class Shuffling : public LayerArea, public testing::WithParamInterface<ShuffleCase> {};

TEST_P(Shuffling, RightDragMovesTheLayerShiftingThoseBetween)
{
    const ShuffleCase& c = GetParam();
    FillFourLayers();
    DropLayerButton(state, c.source, c.target, kRightButton, c.nearHalf);
    std::array<TileIndex, 4> expected{};
    for (int i = 0; i < 4; ++i) expected[static_cast<std::size_t>(i)] = layers[static_cast<std::size_t>(c.order[static_cast<std::size_t>(i)])];
    EXPECT_EQ(Layers(), expected);
}

// In the first row, layer 0 moves to the end and 1 to 3 shift down, giving 1, 2, 3, 0. With
// nearHalf it lands before the old layer 3, giving 1, 2, 0, 3. The last row lands between itself
// and layer 2, so nothing moves.
INSTANTIATE_TEST_SUITE_P(Table, Shuffling,
                         testing::Values(ShuffleCase{0, 3, false, {1, 2, 3, 0}},
                                         ShuffleCase{0, 3, true, {1, 2, 0, 3}}, // the near side of layer 4
                                         ShuffleCase{3, 0, false, {3, 0, 1, 2}},
                                         ShuffleCase{3, 1, true, {0, 1, 3, 2}},
                                         ShuffleCase{1, 2, true, {0, 1, 2, 3}})); // lands on itself

TEST_F(LayerArea, TheLastLaidPipeFollowsItsLayer)
{
    FillFourLayers();
    state.lastLaid = LastLaidPipe{5, 5, 0, layers[0], 0};
    // Moving layer 0 to the end takes the last laid pipe to layer 3. Exchanging 3 with 1 then
    // brings it to layer 1.
    DropLayerButton(state, 0, 3, kRightButton, false);
    EXPECT_EQ(state.lastLaid.layer, 3);
    DropLayerButton(state, 3, 1, kLeftButton, false);
    EXPECT_EQ(state.lastLaid.layer, 1);
}

TEST_F(LayerArea, ClicksPaintCycleAndSelect)
{
    Place(level(), 5, 5, kPipeLeftRight);
    SelectSquare(state, 5, 5);
    Choose(kOrdinaryPipesGroup, kPipeUpDown);
    // A left click puts the chosen palette tile into layer 2 and selects that layer.
    ClickLayerButton(state, 2, kLeftButton);
    EXPECT_EQ(tile(5, 5, 2), kPipeUpDown);
    EXPECT_EQ(state.selectedLayer, 2);
    // A right click changes the layer's type rather than its tile, here from 0 to 1, and selects
    // layer 0.
    ClickLayerButton(state, 0, kRightButton);
    EXPECT_EQ(square(5, 5).layers[0].type, 1u);
    EXPECT_EQ(state.selectedLayer, 0);
    state.eraserOn = true;
    // With the eraser on, the same left click empties the layer instead.
    ClickLayerButton(state, 2, kLeftButton);
    EXPECT_EQ(tile(5, 5, 2), kEmptyTile);
}

TEST_F(LayerArea, AKeyChoosingTheSameLayerRecordsNothing)
{
    SelectSquare(state, 1, 1);
    state.selectedLayer = 2;
    // Choosing the already selected layer by key records nothing. Choosing another one records an
    // undo step.
    ClickLayerButton(state, 2, kKeyboardButton);
    EXPECT_TRUE(state.undo.isEmpty);
    ClickLayerButton(state, 1, kKeyboardButton);
    EXPECT_FALSE(state.undo.isEmpty);
    EXPECT_EQ(state.selectedLayer, 1);
}

struct RegionCase {
    int a, b;
    CornerFlags corner;
};

class CornerRegions : public testing::TestWithParam<RegionCase> {};

TEST_P(CornerRegions, OfTheObstacleAndCornersButton)
{
    EXPECT_EQ(CornerRegionAt(GetParam().a, GetParam().b), GetParam().corner) << GetParam().a << "," << GetParam().b;
}

// Points near the four corners give flags 1, 2, 4 and 8 for up-left, up-right, down-left and
// down-right. The centre and points just past each corner region, such as (8, 8) and (30, 10),
// give 0.
INSTANTIATE_TEST_SUITE_P(Table, CornerRegions,
                         testing::Values(RegionCase{0, 0, 1}, RegionCase{8, 7, 1}, RegionCase{8, 8, 0},
                                         RegionCase{35, 0, 2}, RegionCase{30, 9, 2}, RegionCase{30, 10, 0},
                                         RegionCase{0, 35, 4}, RegionCase{9, 30, 4}, RegionCase{35, 35, 8},
                                         RegionCase{28, 29, 8}, RegionCase{18, 18, 0}));

TEST_F(LayerArea, ACornerClickTogglesOnlyWhereTwoDiagonalsCross)
{
    // A crossing at the down-right corner of (4, 4).
    Place(level(), 4, 4, kPipeUpLeftDownRight);
    Place(level(), 5, 5, kPipeUpLeftDownRight);
    Place(level(), 5, 4, kPipeUpRightDownLeft);
    Place(level(), 4, 5, kPipeUpRightDownLeft);
    SelectSquare(state, 4, 4);
    Choose(kOrdinaryPipesGroup, kPipeLeftRight); // no obstacle to set
    const CornerFlags before = square(4, 4).corners;
    ClickObstacleAndCorners(state, 35, 35);
    // The down-right click flips flag 8, and only that flag.
    EXPECT_EQ(square(4, 4).corners, before ^ 8u);
    const CornerFlags now = square(4, 4).corners;
    // The up-left click changes nothing because no diagonals cross at that corner.
    ClickObstacleAndCorners(state, 0, 0); // no crossing up-left
    EXPECT_EQ(square(4, 4).corners, now);
}

TEST_F(LayerArea, TheObstacleButtonSetsOrErasesTheObstacle)
{
    Place(level(), 4, 4, kPipeLeftRight);
    SelectSquare(state, 4, 4);
    Choose(kArrowsGroup, ObjectOfObstacle(kFirstArrow + DirRight));
    // A click in the centre sets the chosen arrow as the square's obstacle; with the eraser on,
    // the same click removes it.
    ClickObstacleAndCorners(state, 18, 18);
    EXPECT_EQ(square(4, 4).obstacle, kFirstArrow + DirRight);
    state.eraserOn = true;
    ClickObstacleAndCorners(state, 18, 18);
    EXPECT_EQ(square(4, 4).obstacle, kNoObstacle);
}

TEST_F(LayerArea, TheSelectedLayerNoneIsNeverUsedAsALayer)
{
    Place(level(), 4, 4, kPipeLeftRight);
    SelectSquare(state, 4, 4);
    state.selectedLayer = kNoLayer;
    state.currentTileType = 2;
    LevelPointerPass fourth;
    fourth.fourthPressed = true;
    // With no layer selected, the fourth-button press, the fill and a drop from kNoLayer leave the
    // square as it was and record no undo step.
    HandleLevelPointer(state, fourth);
    EXPECT_EQ(FloodFillSelectedPipe(state), 0);
    DropLayerButton(state, kNoLayer, 0, kLeftButton, false);
    EXPECT_EQ(square(4, 4).layers[0], (TileLayer{kPipeLeftRight, 0, 0}));
    EXPECT_TRUE(state.undo.isEmpty);
}

TEST_F(LayerArea, SwitchOrTurnTheSelectedSquare)
{
    Place(level(), 3, 3, 40);
    SelectSquare(state, 3, 3);
    SwitchOrTurnSelected(state);
    // Tile 40 becomes 41.
    EXPECT_EQ(tile(3, 3, 0), 41);
    Place(level(), 6, 6, kPipeLeftRight);
    ASSERT_TRUE(SetObstacle(level(), 6, 6, kFirstArrow + DirLeft));
    SelectSquare(state, 6, 6);
    SwitchOrTurnSelected(state);
    // An arrow obstacle turns, here from left to right.
    EXPECT_EQ(square(6, 6).obstacle, kFirstArrow + DirRight);
}

} // namespace
