/*
 * Tests how splitter, separator, spacewarp and counter squares route or count the objects that
 * reach them. Each test builds a small level and starts it with SquareSetup, which installs the
 * square rules and a sound recorder. Most tests then skip movement entirely: ArriveAtCentre calls
 * a square's enter and centre behaviours directly on a fresh object, and the test checks the
 * object's heading, position or the square's state. Where later movement matters, Tick advances
 * the game. The last test compares full traces of seeded runs to show that the random choices
 * follow only the seed.
 */
#include "tests/simulation/squares/square_test_util.h"

#include <set>

#include "simulation/sprites/sprite_pool.h"
#include "simulation/squares/square_counter.h"
#include "simulation/squares/square_separator.h"
#include "simulation/squares/square_spacewarp.h"
#include "simulation/squares/square_splitter.h"
#include "simulation/squares/square_tap.h"

namespace {

class Routing : public GameTest {};

// Builds a one-square level at (0, 0). The type picks the variant a test exercises; for splitters,
// the tests below use 1 for clockwise, 2 for anticlockwise and 0 for random.
Level OneSquare(TileIndex tile, TileType type = 0, ObstacleCode obstacle = kNoObstacle)
{
    Level level = NewTestLevel(1, 1);
    SetTile(level, 0, 0, tile, type);
    level.Square(0, 0).obstacle = obstacle;
    return level;
}

// An object of kind that came into the square at (x, y) by side `entry`,
// brought to the square's centre.
GameObject& ArriveAtCentre(GameState& game, ObjectKind kind, int x, int y, Direction entry)
{
    GameObject* object = createObject(game, kind, x, y, 0, TileAt(game, x, y), entry, 0);
    EXPECT_NE(object, nullptr);
    RunningSquare& square = *game.squareAt(x, y);
    // Runs enter before centre, in the same order movement calls them, so whatever enter records
    // is in place when centre picks the heading.
    square.behaviour->enter(game, *object, square);
    object->pathStep = kCentreMarkerPoint; // where movement calls the centre behaviour
    square.behaviour->centre(game, *object, square);
    return *object;
}

// Sends `times` chickens into square (0, 0) from the left, one after another, and returns their
// headings in order. Each chicken is removed before the next one is made, so only the square's own
// state links one result to the next.
std::vector<Direction> Split(GameState& game, int times)
{
    std::vector<Direction> headings;
    for (int i = 0; i < times; ++i) {
        GameObject& object = ArriveAtCentre(game, kChicken, 0, 0, DirLeft);
        headings.push_back(object.heading);
        removeObject(game.objects, object);
    }
    return headings;
}

TEST_F(Routing, ClockwiseSplitterTurnsOneStepAfterEachObject)
{
    // The arrow starts at DirRight and type 1 turns it one step clockwise per object, so five
    // objects leave right, down-right, down, down-left and then left.
    auto game = StartGame(OneSquare(kSplitter, 1, kFirstSplitterArrow + DirRight), SquareSetup());
    EXPECT_EQ(Split(*game, 5), (std::vector<Direction>{DirRight, DirDownRight, DirDown, DirDownLeft, DirLeft}));
    // Sound slot 25 is expected to have been played by the splitter.
    EXPECT_TRUE(Played(25));
}

TEST_F(Routing, AnticlockwiseSplitterTurnsTheOtherWay)
{
    // Type 2 moves the arrow the other way from DirRight, going through up.
    auto game = StartGame(OneSquare(kSplitter, 2, kFirstSplitterArrow + DirRight), SquareSetup());
    EXPECT_EQ(Split(*game, 5), (std::vector<Direction>{DirRight, DirUpRight, DirUp, DirUpLeft, DirLeft}));
}

TEST_F(Routing, RandomSplitterFollowsItsArrowAndMayRepeat)
{
    // With type 0 and seed 7, the first object still follows the starting arrow; only the later
    // headings are random.
    auto game = StartGame(OneSquare(kSplitter, 0, kFirstSplitterArrow + DirUp), SquareSetup(7));
    const std::vector<Direction> headings = Split(*game, 64);
    EXPECT_EQ(headings[0], DirUp);
    std::set<Direction> seen(headings.begin(), headings.end());
    EXPECT_GE(seen.size(), 6u);
    bool repeated = false;
    for (std::size_t i = 1; i < headings.size(); ++i) repeated = repeated || headings[i] == headings[i - 1];
    EXPECT_TRUE(repeated);
}

TEST_F(Routing, SplitterWithoutArrowGetsARandomOneEachStart)
{
    std::set<ObstacleCode> arrows;
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
        // With no arrow placed, starting the game must choose one. Across seeds 1 to 16, more than
        // one distinct arrow has to appear.
        auto game = StartGame(OneSquare(kSplitter, 1), SquareSetup(seed));
        const ObstacleCode arrow = game->level.Square(0, 0).obstacle;
        EXPECT_TRUE(IsSplitterArrow(arrow));
        arrows.insert(arrow);
    }
    EXPECT_GT(arrows.size(), 1u);
}

// One parameterised case: a separator tile (which carries its input side), its type, the kind of
// object arriving, and the heading expected at the centre.
struct SeparatorCase {
    TileIndex tile;
    TileType type;
    ObjectKind kind;
    Direction heading;
};

class Separators : public Routing, public testing::WithParamInterface<SeparatorCase> {};

TEST_P(Separators, ObjectsFromTheInputAreSentByWhatTheyAre)
{
    const SeparatorCase& c = GetParam();
    auto game = StartGame(OneSquare(c.tile, c.type), SquareSetup());
    // The input side is the tile index modulo 8, matching how the constants below add a Direction
    // to a separator base.
    const Direction input = c.tile % 8;
    GameObject& object = ArriveAtCentre(*game, c.kind, 0, 0, input);
    EXPECT_EQ(object.heading, c.heading);
    EXPECT_TRUE(Played(32));
}

constexpr TileIndex kTwoLeft = kFirstSeparator2 + DirLeft;  // outputs up-right, down-right
constexpr TileIndex kFiveLeft = kFirstSeparator5 + DirLeft; // outputs up .. down on the right
constexpr TileIndex kTwoUp = kFirstSeparator2 + DirUp;      // outputs down-right, down-left

// The same kind can be sent either way depending on type. For example, kChicken into kTwoLeft
// leaves up-right with type 0 but down-right with type 1. Cases are named by their index.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Separators,
    testing::Values(
        // Egg/fowl: fowl anticlockwise, eggs clockwise; odd types swap.
        SeparatorCase{kTwoLeft, 0, kChicken, DirUpRight}, SeparatorCase{kTwoLeft, 0, kDuck, DirUpRight},
        SeparatorCase{kTwoLeft, 0, ChickenEggOf(0), DirDownRight}, SeparatorCase{kTwoLeft, 0, kDuckEgg, DirDownRight},
        SeparatorCase{kTwoLeft, 1, kChicken, DirDownRight}, SeparatorCase{kTwoLeft, 1, kDuckEgg, DirUpRight},
        // Species: chickens anticlockwise, ducks clockwise.
        SeparatorCase{kTwoLeft, 2, kSuperChicken, DirUpRight}, SeparatorCase{kTwoLeft, 2, ChickenEggOf(3), DirUpRight},
        SeparatorCase{kTwoLeft, 2, kRadioactiveDuck, DirDownRight}, SeparatorCase{kTwoLeft, 2, kDuckEgg, DirDownRight},
        SeparatorCase{kTwoLeft, 3, kChicken, DirDownRight}, SeparatorCase{kTwoLeft, 3, kDuck, DirUpRight},
        SeparatorCase{kTwoUp, 0, kChicken, DirDownRight}, SeparatorCase{kTwoUp, 0, kDuckEgg, DirDownLeft},
        // Egg colours: green 90 and red 45 anticlockwise, blue 45 and yellow 90 clockwise.
        SeparatorCase{kFiveLeft, 0, ChickenEggOf(0), DirUp}, SeparatorCase{kFiveLeft, 0, ChickenEggOf(1), DirUpRight},
        SeparatorCase{kFiveLeft, 0, ChickenEggOf(2), DirDownRight}, SeparatorCase{kFiveLeft, 0, ChickenEggOf(3), DirDown},
        SeparatorCase{kFiveLeft, 0, kDuckEgg, DirRight}, SeparatorCase{kFiveLeft, 0, kSuperChicken, DirRight},
        SeparatorCase{kFiveLeft, 1, ChickenEggOf(2), DirUpRight}, SeparatorCase{kFiveLeft, 1, ChickenEggOf(0), DirDown},
        SeparatorCase{kFiveLeft, 1, kDuckEgg, DirRight},
        // Superfowl/radioactive.
        SeparatorCase{kFiveLeft, 2, kChicken, DirUp}, SeparatorCase{kFiveLeft, 2, kSuperDuck, DirUpRight},
        SeparatorCase{kFiveLeft, 2, kRadioactiveSuperChicken, DirDownRight},
        SeparatorCase{kFiveLeft, 2, kRadioactiveDuck, DirDown}, SeparatorCase{kFiveLeft, 2, ChickenEggOf(1), DirRight},
        SeparatorCase{kFiveLeft, 3, kChicken, DirDown}, SeparatorCase{kFiveLeft, 3, kRadioactiveDuck, DirUp}),
    [](const testing::TestParamInfo<SeparatorCase>& info) { return std::to_string(info.index); });

TEST_F(Routing, ObjectsComingBackThroughAnOutputLeaveByTheInput)
{
    // Both a two-way and a five-way separator with input DirLeft are tried. Each egg enters
    // through an output and must leave heading DirLeft, back out through the input.
    for (TileIndex tile : {kTwoLeft, kFiveLeft}) {
        auto game = StartGame(OneSquare(tile, 0), SquareSetup());
        for (Direction entry : {DirUpRight, DirDownRight}) {
            GameObject& object = ArriveAtCentre(*game, ChickenEggOf(0), 0, 0, entry);
            EXPECT_EQ(object.heading, DirLeft) << tile << " from " << entry;
            removeObject(game->objects, object);
        }
        EXPECT_FALSE(Played(32));
    }
}

TEST_F(Routing, SeparatorTurnsCoverEveryTile)
{
    // Every separator sends an object from its input out through an opening.
    for (TileIndex tile = kFirstSeparator2; tile < kFirstCounter; ++tile)
        for (TileType type = 0; type < 4; ++type) {
            auto game = StartGame(OneSquare(tile, type), SquareSetup());
            for (ObjectKind kind = 0; kind < kObjectKindCount; ++kind) {
                GameObject& object = ArriveAtCentre(*game, kind, 0, 0, tile % 8);
                // The expected heading is the straight-through direction (the opposite of the
                // input side) turned by separatorTurn for this tile, type and kind.
                const Direction expected =
                    turnedHeading(Opposite(tile % 8), separatorTurn(tile, type, kind));
                ASSERT_EQ(object.heading, expected) << tile << " type " << type << " kind " << int(kind);
                // The chosen heading must also be one of the tile's openings, per its exits mask.
                EXPECT_NE(game->tiles.Exits(tile) & DirectionBit(object.heading), 0u);
                removeObject(game->objects, object);
            }
        }
}

// Two type 0 spacewarps form a pair: one at (1, 1) and one at (4, 3) on layer 2. The type 1 warp
// at (2, 2) has no partner. The pipe at (4, 2) gives the object somewhere to go after leaving the
// twin upward.
Level SpacewarpLevel()
{
    Level level = NewTestLevel(6, 4);
    SetTile(level, 1, 1, kFirstSpacewarp + DirLeft, 0);
    SetTile(level, 4, 3, kFirstSpacewarp + DirUp, 0, 2);
    SetTile(level, 4, 2, kPipeUpDown);
    SetTile(level, 2, 2, kFirstSpacewarp + DirDown, 1);
    return level;
}

TEST_F(Routing, SpacewarpsPairBySet)
{
    auto game = StartGame(SpacewarpLevel(), SquareSetup());
    // Partner links run both ways, and a warp whose type has no other member keeps a null partner.
    EXPECT_EQ(game->squareAt(1, 1)->state.partner, game->squareAt(4, 3));
    EXPECT_EQ(game->squareAt(4, 3)->state.partner, game->squareAt(1, 1));
    EXPECT_EQ(game->squareAt(2, 2)->state.partner, nullptr);
}

TEST_F(Routing, SpacewarpSendsTheObjectOutOfItsTwin)
{
    auto game = StartGame(SpacewarpLevel(), SquareSetup());
    // The duck entering (1, 1) reappears at (4, 3), heading along that warp's own side (DirUp) in
    // PhaseJustArrived. Sound slots 19 and 20 must both have been played.
    GameObject& object = ArriveAtCentre(*game, kDuck, 1, 1, DirLeft);
    EXPECT_EQ(object.squareX, 4u);
    EXPECT_EQ(object.squareY, 3u);
    EXPECT_EQ(object.heading, DirUp);
    EXPECT_EQ(object.phase, PhaseJustArrived);
    EXPECT_EQ(object.currentSquare, game->squareAt(4, 3));
    EXPECT_EQ(object.layer, 0);
    EXPECT_TRUE(Played(19));
    EXPECT_TRUE(Played(20));
    // It walks on out of the twin's opening.
    for (int i = 0; i < 40; ++i) Tick(*game);
    EXPECT_EQ(object.squareY, 2u);
    EXPECT_EQ(object.phase, PhaseNormal);
}

TEST_F(Routing, SpacewarpWithoutTwinSendsTheObjectBack)
{
    auto game = StartGame(SpacewarpLevel(), SquareSetup());
    // With no twin, the chicken stays in (2, 2) and its heading equals the side it entered by, so
    // it goes back the way it came.
    GameObject& object = ArriveAtCentre(*game, kChicken, 2, 2, DirDown);
    EXPECT_EQ(object.squareX, 2u);
    EXPECT_EQ(object.squareY, 2u);
    EXPECT_EQ(object.heading, DirDown);
    EXPECT_EQ(object.phase, PhaseNormal);
}

// The expected values of the square's five counts after a single object enters.
struct CountCase {
    TileType type;
    ObjectKind kind;
    std::array<std::uint32_t, 5> counts;
};

class Counters : public Routing, public testing::WithParamInterface<CountCase> {};

TEST_P(Counters, CountByTypeAndKind)
{
    const CountCase& c = GetParam();
    auto game = StartGame(OneSquare(kFirstCounter, c.type), SquareSetup());
    // Only enter is called, with no centre, so these cases show that counting happens on entry.
    GameObject* object = createObject(*game, c.kind, 0, 0, 0, TileAt(*game, 0, 0), DirLeft, 0);
    RunningSquare& square = *game->squareAt(0, 0);
    square.behaviour->enter(*game, *object, square);
    EXPECT_EQ(square.state.counts, c.counts);
}

// One object can raise several counts, or none at all. For example, with type 2
// kRadioactiveSuperDuck adds one to slots 1, 2 and 3, while a chicken egg counts nothing. Under
// type 3, egg colours 0 to 3 go to slots 0 to 3 and duck eggs go to slot 4.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Counters,
    testing::Values(CountCase{0, kChicken, {1, 0, 0, 0, 0}}, CountCase{0, ChickenEggOf(2), {1, 0, 0, 0, 0}},
                    CountCase{0, kSuperDuck, {0, 1, 0, 0, 0}}, CountCase{0, kDuckEgg, {0, 1, 0, 0, 0}},
                    CountCase{1, kRadioactiveDuck, {1, 0, 0, 0, 0}}, CountCase{1, kDuckEgg, {0, 1, 0, 0, 0}},
                    CountCase{2, kChicken, {1, 0, 0, 0, 0}}, CountCase{2, kSuperDuck, {0, 1, 0, 0, 0}},
                    CountCase{2, kRadioactiveChicken, {0, 0, 1, 0, 0}},
                    CountCase{2, kRadioactiveSuperDuck, {0, 1, 1, 1, 0}}, CountCase{2, ChickenEggOf(0), {}},
                    CountCase{3, ChickenEggOf(0), {1, 0, 0, 0, 0}}, CountCase{3, ChickenEggOf(1), {0, 1, 0, 0, 0}},
                    CountCase{3, ChickenEggOf(2), {0, 0, 1, 0, 0}}, CountCase{3, ChickenEggOf(3), {0, 0, 0, 1, 0}},
                    CountCase{3, kDuckEgg, {0, 0, 0, 0, 1}}, CountCase{3, kChicken, {}}),
    [](const testing::TestParamInfo<CountCase>& info) { return std::to_string(info.index); });

TEST_F(Routing, CountersCountObjectsTurnedBackOnThem)
{
    Level level = NewTestLevel(2, 1);
    SetTile(level, 0, 0, kPipeLeftRight);
    SetTile(level, 1, 0, kFirstCounter, 1);
    // The arrow on the counter turns the chicken back toward the pipe, yet the counter at (1, 0)
    // still ends up with exactly one in slot 0 after 80 ticks.
    level.Square(1, 0).obstacle = kFirstArrow + DirLeft;
    auto game = StartGame(level, SquareSetup());
    createObject(*game, kChicken, 0, 0, 0, TileAt(*game, 0, 0), DirLeft, 0);
    for (int i = 0; i < 80; ++i) Tick(*game);
    EXPECT_EQ(game->squareAt(1, 0)->state.counts[0], 1u);
}

// A chickens tap feeding a random splitter ringed by dead-ends.
Level SplitterRing()
{
    // The tap at (0, 1) feeds the pipe, which feeds the random splitter at (2, 1). Every other
    // neighbour is a dead-end, so each chicken is destroyed wherever the splitter sends it. Forty
    // chickens come out, one every 7 ticks.
    Level level = NewTestLevel(4, 3);
    SetTile(level, 0, 1, kChickensTap);
    SetTile(level, 1, 1, kPipeLeftRight);
    SetTile(level, 2, 1, kSplitter, 0);
    for (auto [x, y] : {std::pair{1, 0}, {2, 0}, {3, 0}, {1, 2}, {2, 2}, {3, 2}, {3, 1}}) SetTile(level, x, y, kDeadEnd);
    level.parameters[ChickensAtStart] = 40;
    level.parameters[ChickenReleaseDelay] = 7;
    return level;
}

std::vector<std::int64_t> TraceOfRun(std::uint64_t seed)
{
    auto game = StartGame(SplitterRing(), SquareSetup(seed));
    std::vector<std::int64_t> trace;
    // Calls object turns, taps and square ticks in that order each tick. Unlike Tick, this
    // includes taps, so chickens are actually released.
    for (std::uint32_t tick = 0; tick < 1200; ++tick) {
        runObjectTurns(*game);
        runTaps(*game, tick);
        runSquareTicks(*game);
        // Records the splitter's current arrow and each live object's kind, position and phase
        // every tick, then the chickens still in circulation at the end.
        trace.push_back(game->level.Square(2, 1).obstacle);
        for (const GameObject& o : game->objects.slots)
            if (o.inUse()) trace.insert(trace.end(), {o.kind, o.x, o.y, o.phase});
    }
    trace.push_back(counterGet(game->counters, ChickenSide, kFowlInCirculation));
    return trace;
}

TEST_F(Routing, SameSeedSameRun)
{
    EXPECT_EQ(TraceOfRun(3), TraceOfRun(3));
    // A different seed must change the run somewhere in the trace.
    EXPECT_NE(TraceOfRun(3), TraceOfRun(4));
}

} // namespace
