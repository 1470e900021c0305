/*
 * Tests of movement along tile paths: points per tick by kind and phase, crossing squares, picking
 * a layer at a crossing, turning back where a square refuses an object, and the enter and centre
 * hooks of square behaviours. Most tests create objects with createObject and step a single object
 * with moveObject, without the full game tick. The last test runs runObjectTurns to check how
 * activities are dispatched. Positions are 16.16 fixed path points from PathPointX and PathPointY.
 * One point is 0x4000, a quarter pixel; squares are 32 pixels apart, so a straight crossing is 128
 * points.
 */
#include "tests/simulation/game_test_util.h"

#include "simulation/movement/movement.h"
#include "simulation/movement/object_turns.h"
#include "simulation/sprites/sprite_animation.h"
#include "level/model/level_editing.h"

namespace {

class Movement : public GameTest {};

// Ticks the object until it is in square x (or the limit runs out).
bool TickUntilInSquare(GameState& game, GameObject& object, int x, int limit = 400)
{
    for (int i = 0; i < limit; ++i) {
        if (static_cast<int>(object.squareX) == x) return true;
        moveObject(game, object);
    }
    return static_cast<int>(object.squareX) == x;
}

struct SpeedCase {
    const char* name;
    ObjectKind kind;
    ObjectPhase phase;
    int points;
};

class PointsPerTick : public Movement, public testing::WithParamInterface<SpeedCase> {};

// The object starts at step 0 on a straight left/right pipe, so one move adds exactly `points` to
// pathStep and points × 0x4000 to x.
TEST_P(PointsPerTick, ByKindAndPhase)
{
    const SpeedCase& c = GetParam();
    auto game = StartGame(PipeRow(4));
    GameObject* object = createObject(*game, c.kind, 1, 0, 0, TileAt(*game, 1, 0), DirLeft, 0);
    object->phase = c.phase;
    EXPECT_EQ(pointsPerTick(*object), c.points) << c.name;
    const Fixed x = PathPointX(*object);
    moveObject(*game, *object);
    EXPECT_EQ(object->pathStep, static_cast<std::uint32_t>(c.points)) << c.name;
    EXPECT_EQ(PathPointX(*object) - x, c.points * 0x4000) << c.name;
}

// Fowl move 2 points, superfowl 3 and eggs 4. Frozen objects move 0, and a doomed chicken keeps
// its normal 2.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PointsPerTick,
    testing::Values(SpeedCase{"chicken", kChicken, PhaseNormal, 2}, SpeedCase{"duck", kDuck, PhaseNormal, 2},
                    SpeedCase{"radioactive duck", kRadioactiveDuck, PhaseNormal, 2},
                    SpeedCase{"superchicken", kSuperChicken, PhaseNormal, 3},
                    SpeedCase{"radioactive superduck", kRadioactiveSuperDuck, PhaseNormal, 3},
                    SpeedCase{"red egg", ChickenEggOf(1), PhaseNormal, 4}, SpeedCase{"duck's egg", kDuckEgg, PhaseNormal, 4},
                    SpeedCase{"frozen egg", kDuckEgg, PhaseFrozen, 0},
                    SpeedCase{"frozen superduck", kSuperDuck, PhaseFrozen, 0},
                    SpeedCase{"doomed chicken", kChicken, PhaseDoomed, 2}),
    [](const testing::TestParamInfo<SpeedCase>& info) { return std::to_string(info.index); });

TEST_F(Movement, AStraightCrossingTakesAFowl64TicksAndAnEgg32)
{
    auto game = StartGame(PipeRow(4));
    GameObject* chicken = createObject(*game, kChicken, 1, 0, 0, TileAt(*game, 1, 0), DirLeft, 0);
    GameObject* egg = createObject(*game, kFirstChickenEgg, 1, 0, 0, TileAt(*game, 1, 0), DirLeft, 0);
    for (int tick = 0; tick < 64; ++tick) {
        // Trace: the egg's 4 points × 32 ticks = 128 points take it into square 2 halfway through.
        // The chicken's 2 × 64 = 128 points take it there exactly after the last move, on x = 64
        // pixels, the start of square 2.
        EXPECT_EQ(egg->squareX, tick < 32 ? 1u : 2u) << tick;
        EXPECT_EQ(chicken->squareX, 1u) << tick;
        moveObject(*game, *chicken);
        moveObject(*game, *egg);
    }
    EXPECT_EQ(chicken->squareX, 2u);
    EXPECT_EQ(PathPointX(*chicken), 64 * 65536) << "snapped onto the next path's start";
}

TEST_F(Movement, CrossingTakesTheFirstLayerOpeningTowardsTheObject)
{
    Level level = NewTestLevel(3, 3);
    // Square (1, 1): an up/down pipe in layer 0 crossed by the left/right one in layer 1.
    Place(level, 1, 1, kPipeUpDown);
    Place(level, 1, 1, kPipeLeftRight);
    level.Square(0, 1).layers[0] = TileLayer{kPipeLeftRight, 0, 0};
    auto game = StartGame(level);
    // Started on the pipe left of the crossing, the duck must pick the crossing's layer that opens
    // to the left. That is layer 1, and the duck is listed in that layer's list.
    GameObject* duck = createObject(*game, kDuck, 0, 1, 0, TileAt(*game, 0, 1), DirLeft, 64);
    ASSERT_TRUE(TickUntilInSquare(*game, *duck, 1));
    EXPECT_EQ(duck->layer, 1);
    EXPECT_EQ(duck->heading, DirRight);
    EXPECT_EQ(duck->currentSquare, game->squareAt(1, 1));
    EXPECT_TRUE(ListedIn(*game, *duck, 1, 1, 1));
}

// Where the next square will not take an object, it walks back the way it came.
struct TurnCase {
    const char* name;
    ObjectKind kind;
    // tile and type are placed at square (1 + 1, 0); type is also the key colour, taken modulo 4.
    TileIndex tile;  // the tile of the square entered from the left
    TileType type;
    ObstacleCode obstacle;
    std::int32_t locks; // lock count of key colour `type`
    bool turnsBack;
};

class TurningBack : public Movement, public testing::WithParamInterface<TurnCase> {};

TEST_P(TurningBack, DependsOnWhatTheSquareHolds)
{
    const TurnCase& c = GetParam();
    // Exits stand in the last column.
    Level level = PipeRow(c.tile == kExit ? 3 : 4);
    // The row's pipe at square 2 is removed before the tested tile goes there.
    RemoveLayer(level, 2, 0, 0);
    ASSERT_NE(PlaceObject(level, 2, 0, c.tile, c.type), kNoLayer) << c.name;
    if (c.obstacle != kNoObstacle) {
        ASSERT_TRUE(SetObstacle(level, 2, 0, c.obstacle)) << c.name;
    }
    level.keys[c.type % 4] = c.locks;
    auto game = StartGame(level);
    GameObject* object = createObject(*game, c.kind, 1, 0, 0, TileAt(*game, 1, 0), DirLeft, 64);
    ASSERT_TRUE(TickUntilInSquare(*game, *object, 2)) << c.name;
    EXPECT_EQ(object->heading, c.turnsBack ? DirLeft : DirRight) << c.name;
    // A refused object is put on the turn-back path for the side it came from.
    EXPECT_EQ(object->path == game->tiles.Slot(kFirstTurnBackPathSlot + DirLeft), c.turnsBack) << c.name;
    if (c.turnsBack) {
        EXPECT_TRUE(TickUntilInSquare(*game, *object, 1)) << c.name << ": walks back";
        EXPECT_EQ(object->heading, DirLeft);
    }
}

// Arrow codes: 5 points left (Direction 4), 6 right.
INSTANTIATE_TEST_SUITE_P(
    Squares, TurningBack,
    testing::Values(TurnCase{"arrow pointing at the entry side", kChicken, kPipeLeftRight, 0, 5, 0, true},
                    TurnCase{"arrow pointing the way it goes", kChicken, kPipeLeftRight, 0, 6, 0, false},
                    TurnCase{"arrow turns eggs too", kDuckEgg, kPipeLeftRight, 0, 5, 0, true},
                    TurnCase{"plain pipe", kDuck, kPipeLeftRight, 0, kNoObstacle, 0, false},
                    TurnCase{"egg at an exit", kFirstChickenEgg, kExit, 0, kNoObstacle, 0, true},
                    TurnCase{"duck at an exit", kDuck, kExit, 1, kNoObstacle, 0, true},
                    TurnCase{"superduck at an exit", kSuperDuck, kExit, 1, kNoObstacle, 0, true},
                    TurnCase{"chicken at an open exit", kChicken, kExit, 2, kNoObstacle, 0, false},
                    TurnCase{"chicken with surplus keys", kRadioactiveChicken, kExit, 2, kNoObstacle, -3, false},
                    TurnCase{"chicken at a locked exit", kChicken, kExit, 3, kNoObstacle, 1, true},
                    TurnCase{"fowl at an incubator", kChicken, kFirstIncubator, 0, kNoObstacle, 0, true},
                    TurnCase{"duck at an incubator", kDuck, kFirstIncubator, 0, kNoObstacle, 0, true},
                    TurnCase{"egg at an incubator", ChickenEggOf(2), kFirstIncubator, 2, kNoObstacle, 0, false},
                    TurnCase{"duck's egg at an incubator", kDuckEgg, kFirstIncubator, 0, kNoObstacle, 0, false}),
    [](const testing::TestParamInfo<TurnCase>& info) { return std::to_string(info.index); });

TEST_F(Movement, NothingEntersATap)
{
    Level level = NewTestLevel(3, 1);
    Place(level, 0, 0, kChickensTap);
    Place(level, 1, 0, kPipeLeftRight);
    auto game = StartGame(level);
    // The duck starts heading left towards the tap at square 0. On reaching it, it is already
    // heading right again, and it returns to square 1.
    GameObject* duck = createObject(*game, kDuck, 1, 0, 0, TileAt(*game, 1, 0), DirRight, 64);
    ASSERT_TRUE(TickUntilInSquare(*game, *duck, 0));
    EXPECT_EQ(duck->heading, DirRight);
    EXPECT_TRUE(TickUntilInSquare(*game, *duck, 1));
}

TEST_F(Movement, ALockedExitOpensOnceItsLocksAreGone)
{
    Level level = PipeRow(3);
    RemoveLayer(level, 2, 0, 0);
    Place(level, 2, 0, kExit, 1);
    level.keys[1] = 1;
    auto game = StartGame(level);
    GameObject* chicken = createObject(*game, kChicken, 1, 0, 0, TileAt(*game, 1, 0), DirLeft, 64);
    ASSERT_TRUE(TickUntilInSquare(*game, *chicken, 2));
    EXPECT_EQ(chicken->heading, DirLeft);
    // Clearing the locks while the game runs is enough: the next time the chicken arrives, the
    // exit takes it. The round trip needs the larger limit of 1000 steps.
    game->keyLocks[1] = 0;
    // Back to square 0, whose left end is the level's edge, and round again.
    ASSERT_TRUE(TickUntilInSquare(*game, *chicken, 1));
    ASSERT_TRUE(TickUntilInSquare(*game, *chicken, 2, 1000));
    EXPECT_EQ(chicken->heading, DirRight);
}

// A behaviour that records what happens on its square.
struct Recorded {
    // The hooks are captureless lambdas, so they report through these globals, which
    // SquareHooks::SetUp resets.
    int entries = 0;
    int centres = 0;
    std::uint32_t stepAtCentre = 0;
};
Recorded recorded;
// The activity the centre hook leaves the object in, and whether it removes the object there.
ObjectActivity centreActivity = Moving;
bool removeAtCentre = false;

const SquareBehaviour kRecording{
    .name = "recording",
    .enter = [](GameState&, GameObject&, RunningSquare&) { ++recorded.entries; },
    .centre =
        [](GameState& game, GameObject& object, RunningSquare&) {
            ++recorded.centres;
            recorded.stepAtCentre = object.pathStep;
            object.activity = centreActivity;
            if (removeAtCentre) removeObject(game.objects, object);
        },
};

// Squares whose layer-0 tile monopolises the square get the recording behaviour, and all others
// the plain one; the counter and exit tiles in these tests get it.
const SquareBehaviour* RecordOnSpecialTiles(const LevelSquare& square)
{
    return MonopolisesSquare(square.layers[0].tile) ? &kRecording : &kPlainSquare;
}

class SquareHooks : public Movement {
protected:
    void SetUp() override
    {
        Movement::SetUp();
        recorded = {};
        centreActivity = Moving;
        removeAtCentre = false;
    }

    std::unique_ptr<GameState> StartWithCounterAt(int x)
    {
        Level level = PipeRow(4);
        // The pipe at x is replaced by a counter, and the game uses RecordOnSpecialTiles to choose
        // behaviours.
        RemoveLayer(level, x, 0, 0);
        Place(level, x, 0, kFirstCounter);
        GameSetup setup = HeadlessSetup();
        setup.rules.chooseBehaviour = RecordOnSpecialTiles;
        return StartGame(level, setup);
    }
};

TEST_F(SquareHooks, CentreBehaviourRunsAtTheMarkerAndTheNextPointFollowsAtOnce)
{
    auto game = StartWithCounterAt(2);
    GameObject* chicken = createObject(*game, kChicken, 1, 0, 0, TileAt(*game, 1, 0), DirLeft, 64);
    ASSERT_TRUE(TickUntilInSquare(*game, *chicken, 2));
    EXPECT_EQ(recorded.entries, 1);
    while (recorded.centres == 0) moveObject(*game, *chicken);
    // The centre hook runs on the marker at step 64, and the point after it comes in the same
    // tick. A chicken arriving on even steps therefore goes on with odd ones, and step 65 lies on
    // the centre, 16 pixels in.
    EXPECT_EQ(recorded.stepAtCentre, 64u);
    EXPECT_EQ(chicken->pathStep % 2, 1u) << "an odd number of points: the marker and the point after it";
    EXPECT_EQ(PathPointX(*chicken), (64 + 16) * 65536 + (chicken->pathStep - 65) * 0x4000);
}

TEST_F(SquareHooks, EntryBehaviourRunsAlsoWhenTheObjectTurnsBack)
{
    Level level = PipeRow(4);
    RemoveLayer(level, 3, 0, 0);
    Place(level, 3, 0, kExit);
    GameSetup setup = HeadlessSetup();
    setup.rules.chooseBehaviour = RecordOnSpecialTiles;
    auto game = StartGame(level, setup);
    GameObject* duck = createObject(*game, kDuck, 2, 0, 0, TileAt(*game, 2, 0), DirLeft, 64);
    ASSERT_TRUE(TickUntilInSquare(*game, *duck, 3));
    // The exit refuses the duck, but its entry hook has still run once.
    EXPECT_EQ(recorded.entries, 1);
    EXPECT_EQ(duck->heading, DirLeft);
    EXPECT_TRUE(TickUntilInSquare(*game, *duck, 2));
    EXPECT_EQ(recorded.centres, 0) << "the turn-back path has no centre";
}

TEST_F(SquareHooks, LeavingMovingAtTheCentreStopsTheTicksSteps)
{
    centreActivity = Laying;
    auto game = StartWithCounterAt(2);
    GameObject* superduck = createObject(*game, kSuperDuck, 2, 0, 0, TileAt(*game, 2, 0), DirLeft, 63);
    // Trace: starting at 63 with 3 points allowed, the first point reaches marker 64 and the hook
    // sets Laying. The point after the marker follows (65), and because the object is no longer
    // Moving the third point is dropped. The object stays listed in the counter square.
    moveObject(*game, *superduck);
    EXPECT_EQ(recorded.centres, 1);
    EXPECT_EQ(superduck->pathStep, 65u) << "three points allowed, the marker ended them";
    EXPECT_EQ(superduck->activity, Laying);
    EXPECT_TRUE(ListedIn(*game, *superduck, 2, 0, 0));
}

TEST_F(SquareHooks, AnObjectRemovedAtTheCentreIsDoneWith)
{
    removeAtCentre = true;
    auto game = StartWithCounterAt(2);
    GameObject* egg = createObject(*game, kDuckEgg, 2, 0, 0, TileAt(*game, 2, 0), DirLeft, 62);
    // At step 62 an egg's 4 points reach the marker at 64, where it is removed. The same move
    // stops there, and the egg is left in no list and the pool empty.
    moveObject(*game, *egg);
    EXPECT_FALSE(egg->inUse());
    EXPECT_EQ(ListedCount(*game, *egg), 0);
    EXPECT_EQ(game->objects.count, 0u);
}

TEST_F(Movement, AtTheLevelsEdgeAnObjectComesBack)
{
    auto game = StartGame(PipeRow(2));
    GameObject* chicken = createObject(*game, kChicken, 1, 0, 0, TileAt(*game, 1, 0), DirLeft, 64);
    // 32 moves are 64 points, half a square. The chicken is still in square 1 but already heads
    // back, because the level's edge lies beyond it.
    for (int i = 0; i < 32; ++i) moveObject(*game, *chicken);
    EXPECT_EQ(chicken->squareX, 1u);
    EXPECT_EQ(chicken->heading, DirLeft);
    EXPECT_EQ(chicken->currentSquare, game->squareAt(1, 0));
    EXPECT_TRUE(TickUntilInSquare(*game, *chicken, 0));
}

TEST_F(Movement, AtAnUnmatchedOpeningAnObjectComesBack)
{
    Level level = PipeRow(3);
    // Up/down: nothing opens to the left.
    level.Square(2, 0).layers[0] = TileLayer{kPipeUpDown, 0, 0};
    auto game = StartGame(level);
    GameObject* egg = createObject(*game, kDuckEgg, 1, 0, 0, TileAt(*game, 1, 0), DirLeft, 64);
    // 40 moves at 4 points are 160 points, more than a square. The egg is still in square 1
    // heading back, because square 2's up/down pipe has no opening to the left.
    for (int i = 0; i < 40; ++i) moveObject(*game, *egg);
    EXPECT_EQ(egg->squareX, 1u);
    EXPECT_EQ(egg->heading, DirLeft);
}

TEST_F(Movement, PlaceOnPathStopsAtTheCentre)
{
    Level level = NewTestLevel(3, 3);
    Place(level, 1, 1, kSplitter);
    auto game = StartGame(level);
    GameObject* chicken = createObject(*game, kChicken, 1, 1, 0, TileAt(*game, 1, 1), DirLeft, 64);
    const std::uint32_t step = chicken->pathStep;
    // placeOnPath keeps the step from createObject and swaps only the path. The splitter's path
    // entered from above puts the point on the centre column, 63 quarter pixels below the square's
    // top, and one move carries it a quarter pixel past the centre.
    placeOnPath(*chicken, DirUp, TileAt(*game, 1, 1));
    EXPECT_EQ(chicken->heading, DirDown);
    EXPECT_EQ(chicken->direction, DirDown);
    EXPECT_EQ(chicken->pathStep, step);
    EXPECT_EQ(PathPointX(*chicken), 32 * 65536 + kEdgeMiddle);
    EXPECT_EQ(PathPointY(*chicken), 32 * 65536 + 63 * 0x4000);
    moveObject(*game, *chicken);
    EXPECT_EQ(PathPointY(*chicken), (32 + 16) * 65536 + 0x4000);
}

TEST_F(Movement, ObjectTurnsRunEveryActivityInPoolOrder)
{
    // Static so the captureless hooks can reach it.
    static std::vector<GameObject*> visited;
    visited.clear();
    GameSetup setup = HeadlessSetup();
    setup.rules.activityTick[Laying] = [](GameState&, GameObject& object) { visited.push_back(&object); };
    setup.rules.activityTick[Fighting] = [](GameState&, GameObject& object) { visited.push_back(&object); };
    auto game = StartGame(PipeRow(4), setup);
    GameObject* a = createObject(*game, kChicken, 1, 0, 0, TileAt(*game, 1, 0), DirLeft, 0);
    GameObject* b = createObject(*game, kDuck, 2, 0, 0, TileAt(*game, 2, 0), DirLeft, 0);
    GameObject* c = createObject(*game, kDuck, 2, 0, 0, TileAt(*game, 2, 0), DirLeft, 0);
    a->activity = Fighting;
    a->countdown = 5;
    c->activity = Laying;
    runObjectTurns(*game);
    // The hooks ran only for the objects in those activities, in pool order a then c.
    // runObjectTurns still counted a's countdown down from 5 to 4 with its hook replaced, and b,
    // which is Moving, stepped its 2 points.
    EXPECT_EQ(visited, (std::vector<GameObject*>{a, c}));
    EXPECT_EQ(a->countdown, 4u);
    EXPECT_EQ(b->pathStep, 2u);
}

} // namespace
