/*
 * Tests the editing rules of a level: where each kind of tile may go, which tiles may share a
 * square's layers, spacewarp sets, obstacles on top of tiles, interchange switching, mirroring and
 * turning of squares, pipe laying along a stroke, and the tile queries. Each test starts from a
 * fresh level that is 20 columns by 13 rows, judging by the edge cases used. PlaceObject returns
 * the layer it filled, or kNoLayer on refusal, and that return drives most of the checks.
 */
#include <gtest/gtest.h>

#include "level/model/level_pipe_laying.h"
#include "level/model/level_queries.h"
#include "level/tiles/tile_catalogue.h"
#include "tests/level/level_test_util.h"

namespace {

// One row of the placement table: what names the case in failure output, and allowed says whether
// PlaceObject must return a layer.
struct PlacementCase {
    const char* what;
    TileIndex tile;
    int x;
    int y;
    bool allowed;
};

class PlacementRules : public testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementRules, OnAFreshLevel)
{
    Level level = NewTestLevel();
    const PlacementCase& c = GetParam();
    EXPECT_EQ(PlaceObject(level, c.x, c.y, c.tile, 0) != kNoLayer, c.allowed) << c.what;
}

// A pipe is refused where one of its openings would lead off the level. A chickens tap is accepted
// in column 0, a ducks' eggs tap in row 0 and an exit in the last column, and each is refused one
// step further in. A dead-end fits even a corner, while the empty tile, tile 160 and squares
// outside the grid are refused.
INSTANTIATE_TEST_SUITE_P(
    Table, PlacementRules,
    testing::Values(PlacementCase{"pipe opening left in column 0", kPipeLeftRight, 0, 5, false},
                    PlacementCase{"pipe opening up and down in row 1", kPipeUpDown, 4, 1, true},
                    PlacementCase{"pipe opening up in row 0", kPipeUpDown, 4, 0, false},
                    PlacementCase{"pipe opening down in the last row", kPipeUpDown, 4, 12, false},
                    PlacementCase{"diagonal pipe in the last column", kPipeUpLeftDownRight, 19, 6, false},
                    PlacementCase{"chickens tap in column 0", kChickensTap, 0, 5, true},
                    PlacementCase{"chickens tap in column 1", kChickensTap, 1, 5, false},
                    PlacementCase{"ducks' eggs tap in row 0", kDucksEggsTap, 7, 0, true},
                    PlacementCase{"ducks' eggs tap in row 1", kDucksEggsTap, 7, 1, false},
                    PlacementCase{"exit in the last column", kExit, 19, 3, true},
                    PlacementCase{"exit in column 18", kExit, 18, 3, false},
                    PlacementCase{"dead-end in a corner of the level", kDeadEnd, 0, 0, true},
                    PlacementCase{"splitter at the edge", kSplitter, 0, 4, false},
                    PlacementCase{"empty tile", kEmptyTile, 4, 4, false},
                    PlacementCase{"exit-less picture", 160, 4, 4, false},
                    PlacementCase{"outside the level", kPipeLeftRight, 20, 4, false}));

TEST(LayerRules, PipesShareOnlyWithoutCommonOpenings)
{
    Level level = NewTestLevel();
    // FindPipe looks up the built-in pipe by its set of opening bits, so the test needs no tile
    // numbers for the corner pipes.
    const TileIndex leftUp = BuiltInTiles().FindPipe(DirectionBit(DirLeft) | DirectionBit(DirUp));
    const TileIndex rightDown = BuiltInTiles().FindPipe(DirectionBit(DirRight) | DirectionBit(DirDown));
    Place(level, 5, 5, leftUp);
    EXPECT_EQ(PlaceObject(level, 5, 5, leftUp, 1), kNoLayer) << "the same tile twice";
    EXPECT_EQ(PlaceObject(level, 5, 5, kPipeLeftRight, 0), kNoLayer) << "shares the left opening";
    // rightDown shares no opening with leftUp, so it goes into the next layer, 1, and keeps its
    // type 2, as the check at the end confirms.
    EXPECT_EQ(PlaceObject(level, 5, 5, rightDown, 2), 1);
    // Tile 40 may neither join pipes in a square nor be joined by a pipe.
    EXPECT_EQ(PlaceObject(level, 5, 5, 40, 0), kNoLayer) << "interchange beside pipes";
    Place(level, 8, 8, 40);
    EXPECT_EQ(PlaceObject(level, 8, 8, kPipeUpDown, 0), kNoLayer) << "pipe beside an interchange";
    EXPECT_EQ(level.Square(5, 5).layers[1], (TileLayer{rightDown, 2, 0}));
}

TEST(LayerRules, PlacingIntoAChosenLayerReplacesItsTile)
{
    Level level = NewTestLevel();
    Place(level, 5, 5, kPipeLeftRight);
    // The extra argument names layer 0; its tile is replaced rather than refused, and the new type
    // 3 is stored.
    EXPECT_EQ(PlaceObject(level, 5, 5, kPipeUpDown, 3, 0), 0);
    EXPECT_EQ(level.Square(5, 5).layers[0], (TileLayer{kPipeUpDown, 3, 0}));
}

TEST(Spacewarps, AtMostTwoOfASet)
{
    Level level = NewTestLevel();
    // Adding the direction to kFirstSpacewarp picks the warp facing that way; the type argument is
    // the set, and a set takes two warps.
    const TileIndex warp = kFirstSpacewarp + DirLeft;
    EXPECT_NE(PlaceObject(level, 3, 3, warp, 1), kNoLayer);
    EXPECT_NE(PlaceObject(level, 6, 3, warp, 1), kNoLayer);
    EXPECT_EQ(PlaceObject(level, 9, 3, warp, 1), kNoLayer);
    EXPECT_NE(PlaceObject(level, 9, 3, warp, 2), kNoLayer);
    // Turning one of a full set in place is not a third one.
    EXPECT_NE(PlaceObject(level, 3, 3, kFirstSpacewarp + DirRight, 1, 0), kNoLayer);
    int px = -1, py = -1;
    // The partner of (6,3) is (3,3), the other warp of set 1; the lone warp of set 2 at (9,3) has
    // none.
    ASSERT_TRUE(SpacewarpPartner(level, 6, 3, &px, &py));
    EXPECT_EQ(px, 3);
    EXPECT_FALSE(SpacewarpPartner(level, 9, 3, &px, &py));
}

TEST(Obstacles, AllowedByTheTopmostTile)
{
    Level level = NewTestLevel();
    Place(level, 4, 4, kPipeLeftRight);
    Place(level, 5, 4, kPipeUpDown);
    Place(level, 6, 4, 3);
    const ObstacleCode arrowLeft = kFirstArrow + DirLeft;
    // SetObstacle returns true only when the square changes, so repeating the same obstacle
    // returns false.
    EXPECT_TRUE(SetObstacle(level, 4, 4, arrowLeft));
    EXPECT_FALSE(SetObstacle(level, 4, 4, arrowLeft)) << "unchanged";
    // The left arrow fits the left-right pipe but not the up-down pipe at (5,4), where a key of
    // kFirstKey + 2 is accepted instead.
    EXPECT_FALSE(SetObstacle(level, 5, 4, arrowLeft));
    EXPECT_FALSE(SetObstacle(level, 6, 4, kFirstKey));
    EXPECT_TRUE(SetObstacle(level, 5, 4, kFirstKey + 2));
    EXPECT_FALSE(SetObstacle(level, 7, 4, kBomb)) << "empty square";
    EXPECT_FALSE(SetObstacle(level, 4, 4, 38));
    // ObjectOfObstacle gives the tile for the down-facing duck obstacle, which can be placed into
    // layer 0 of (5,4).
    EXPECT_EQ(PlaceObject(level, 5, 4, ObjectOfObstacle(kFirstDuck + DirDown), 0), 0);
}

TEST(Obstacles, GoWithTheTileUnderThem)
{
    Level level = NewTestLevel();
    Place(level, 4, 4, kPipeLeftRight);
    ASSERT_TRUE(SetObstacle(level, 4, 4, kFirstArrow + DirRight));
    // Removing layer 0 takes its obstacle with it.
    EXPECT_EQ(RemoveLayer(level, 4, 4, 0), 0);
    EXPECT_EQ(level.Square(4, 4).obstacle, kNoObstacle);

    Place(level, 4, 4, kPipeLeftRight);
    ASSERT_TRUE(SetObstacle(level, 4, 4, kBomb));
    // Without a layer argument, RemoveLayer takes the obstacle first (kObstacleRemoved), then
    // layer 0, and reports kNoLayer once the square is empty.
    EXPECT_EQ(RemoveLayer(level, 4, 4), kObstacleRemoved) << "the obstacle goes first";
    EXPECT_EQ(RemoveLayer(level, 4, 4), 0);
    EXPECT_EQ(RemoveLayer(level, 4, 4), kNoLayer);
}

TEST(Obstacles, MovingALayerOnTopRejudgesTheObstacle)
{
    const TileIndex upRight = BuiltInTiles().FindPipe(DirectionBit(DirUp) | DirectionBit(DirRight));
    Level mixed = NewTestLevel();
    Place(mixed, 4, 4, upRight);
    Place(mixed, 4, 4, kPipeUpLeftDownRight);
    ASSERT_TRUE(SetObstacle(mixed, 4, 4, kBomb));
    // Moving layer 1 into layer 0 puts the diagonal on top, and the bomb set while the corner pipe
    // led no longer stands.
    MoveLayer(mixed, 4, 4, 1, 0);
    EXPECT_EQ(mixed.Square(4, 4).layers[0].tile, kPipeUpLeftDownRight);
    EXPECT_EQ(mixed.Square(4, 4).obstacle, kNoObstacle);
}

TEST(Obstacles, TurnAround)
{
    Level level = NewTestLevel();
    Place(level, 4, 4, kPipeLeftRight);
    ASSERT_TRUE(SetObstacle(level, 4, 4, kFirstDuck + DirLeft));
    // Turning reverses the direction: a left-facing duck faces right, and an up-left splitter
    // arrow turns down-right.
    EXPECT_TRUE(TurnObstacle(level, 4, 4));
    EXPECT_EQ(level.Square(4, 4).obstacle, kFirstDuck + DirRight);
    Place(level, 5, 5, kSplitter);
    ASSERT_TRUE(SetObstacle(level, 5, 5, kFirstSplitterArrow + DirUpLeft));
    EXPECT_TRUE(TurnObstacle(level, 5, 5));
    EXPECT_EQ(level.Square(5, 5).obstacle, kFirstSplitterArrow + DirDownRight);
}

TEST(Interchanges, SwitchFlipsTheState)
{
    Level level = NewTestLevel();
    Place(level, 4, 4, 41, 2);
    // Switching returns the layer it changed, 0, and tile 41 becomes tile 40.
    EXPECT_EQ(SwitchInterchange(level, 4, 4), 0);
    EXPECT_EQ(level.Square(4, 4).layers[0].tile, 40);
    // Asking only for type 1 finds nothing at (4,4), whose tile was placed with type 2.
    EXPECT_EQ(SwitchInterchange(level, 4, 4, kNoLayer, 1), kNoLayer) << "only type 1";
    Place(level, 6, 4, kPipeLeftRight);
    // A plain pipe has nothing to switch.
    EXPECT_EQ(SwitchInterchange(level, 6, 4, 0), kNoLayer);
}

TEST(SquareTransforms, TwiceMirroredOrFourTimesTurnedGivesTheSquareBack)
{
    Level level = NewTestLevel();
    const TileIndex leftUp = BuiltInTiles().FindPipe(DirectionBit(DirLeft) | DirectionBit(DirUp));
    Place(level, 4, 4, leftUp, 1);
    Place(level, 4, 4, kPipeUpRightDownLeft, 2);
    // Corner bits are set by hand so that the round trips below also cover them.
    level.Square(4, 4).corners = 0x6;
    const LevelSquare original = level.Square(4, 4);
    for (TileMapping m : {TileMapping::MirrorLeftRight, TileMapping::MirrorTopBottom}) {
        LevelSquare square = original;
        ASSERT_TRUE(TransformSquare(square, m));
        // One mirror changes the layers; a second gives back layers and corners exactly, and four
        // quarter turns do the same.
        EXPECT_NE(square.layers, original.layers);
        ASSERT_TRUE(TransformSquare(square, m));
        EXPECT_EQ(square.layers, original.layers);
        EXPECT_EQ(square.corners, original.corners);
    }
    LevelSquare square = original;
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(TransformSquare(square, TileMapping::QuarterRight));
    EXPECT_EQ(square.layers, original.layers);
    EXPECT_EQ(square.corners, original.corners);
}

TEST(SquareTransforms, ObstaclesTypesAndCornersFollow)
{
    LevelSquare square;
    square.layers[0] = {kPipeLeftRight, 0, 0};
    square.obstacle = kFirstArrow + DirLeft;
    square.corners = 0x1;
    // A quarter turn right makes a left-right pipe up-down and a left arrow an up arrow, and moves
    // corner bit 0x1 to 0x2.
    ASSERT_TRUE(TransformSquare(square, TileMapping::QuarterRight));
    EXPECT_EQ(square.layers[0].tile, kPipeUpDown);
    EXPECT_EQ(square.obstacle, kFirstArrow + DirUp);
    EXPECT_EQ(square.corners, 0x2u);

    LevelSquare separator;
    separator.layers[0] = {kFirstSeparator2 + DirLeft, 2, 0};
    // Mirroring a separator also changes its type, from 2 to 3.
    ASSERT_TRUE(TransformSquare(separator, TileMapping::MirrorLeftRight));
    EXPECT_EQ(separator.layers[0], (TileLayer{kFirstSeparator2 + DirRight, 3, 0}));

    LevelSquare tap;
    tap.layers[0] = {kChickensTap, 0, 0};
    // A tap that maps onto itself under the mirror still counts as transformed.
    EXPECT_TRUE(TransformSquare(tap, TileMapping::MirrorTopBottom)) << "its own counterpart";
}

TEST(PipeLaying, FollowsTheStroke)
{
    Level level = NewTestLevel();
    // CanLayPipe needs two distinct directions, both leading onto the level and both free at the
    // square; after the up-down pipe is placed, up is taken at (3,3).
    EXPECT_TRUE(CanLayPipe(level, 3, 3, DirRight, DirLeft));
    EXPECT_FALSE(CanLayPipe(level, 0, 3, DirLeft, DirRight)) << "would lead off the level";
    EXPECT_FALSE(CanLayPipe(level, 3, 3, DirLeft, DirLeft));
    Place(level, 3, 3, kPipeUpDown);
    EXPECT_FALSE(CanLayPipe(level, 3, 3, DirUp, DirLeft));
    // NextLayableDirection gives the next direction that can be laid with the second one: up-left
    // from up or from down at (3,3), and down-right from up-left at the corner (0,0).
    EXPECT_EQ(NextLayableDirection(level, 3, 3, DirUp, DirLeft), DirUpLeft);
    EXPECT_EQ(NextLayableDirection(level, 3, 3, DirDown, DirLeft), DirUpLeft);
    EXPECT_EQ(NextLayableDirection(level, 0, 0, DirUpLeft, DirRight), DirDownRight);
}

TEST(Queries, CountsAndIteration)
{
    Level level = NewTestLevel();
    Place(level, 2, 2, kPipeLeftRight, 1);
    Place(level, 2, 2, kPipeUpDown, 1);
    Place(level, 7, 1, kPipeLeftRight, 1);
    Place(level, 3, 4, kPipeLeftRight, 2);
    // Only the type-1 left-right pipes at (2,2) and (7,1) count; the one at (3,4) has type 2.
    EXPECT_EQ(CountTile(level, kPipeLeftRight, 1), 2u);
    EXPECT_EQ(CountTilesInRange(level, 1, 2, 1), 3u);
    std::vector<std::pair<int, int>> seen;
    ForEachTile(level, kPipeLeftRight, [&](int x, int y, int) {
        seen.push_back({x, y});
        return true;
    });
    // ForEachTile visits rows top to bottom, so (7,1) comes before (2,2); it ignores type and
    // includes (3,4).
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{7, 1}, {2, 2}, {3, 4}}));
    EXPECT_TRUE(HasOpeningTowards(level, 2, 2, DirUp));
    EXPECT_FALSE(HasOpeningTowards(level, 3, 4, DirUp));
    // A square off the level has no openings.
    EXPECT_FALSE(HasOpeningTowards(level, -1, 4, DirUp));
}

} // namespace
