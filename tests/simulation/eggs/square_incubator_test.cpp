/*
 * Tests the incubator square at (1, 0) of a row of pipes. It covers which egg an empty incubator
 * accepts, how a duck's egg switches it to duck mode, and how a wrong egg is broken together with
 * the egg that is hatching. It also covers a full incubator destroying the next egg, hatching into
 * the egg's species after the level's hatch time, and fowl being turned back. RollIn spawns an egg
 * at the left and ticks until it is incubating or destroyed, and Record reads the square's
 * incubator state.
 */
#include "tests/simulation/eggs/egg_test_util.h"

#include "simulation/eggs/square_incubator.h"

namespace {

class Incubators : public EggTest {};

constexpr std::uint16_t kHatchTime = 400;

// Sets the level's hatch time and egg capacity; the colour becomes the incubator tile's type.
Level IncubatorRow(TileType colour, std::uint16_t hatchTime = kHatchTime, std::uint16_t maxEggs = 10)
{
    Level level = RowLevel({{}, {kFirstIncubator, colour}, {}});
    level.parameters[TimeToHatchEgg] = hatchTime;
    level.parameters[MaxEggsInIncubator] = maxEggs;
    return level;
}

// Returns a reference into the running square, so each call reads the state after the latest
// ticks.
const IncubatorState& Record(GameState& game) { return game.squareAt(1, 0)->state.incubator; }

// Rolls an egg in from the left and waits until it has settled or is gone.
ObjectRef RollIn(GameState& game, ObjectKind kind)
{
    GameObject* egg = Spawn(game, kind, 0, 0, DirLeft, 64);
    const ObjectRef ref = ObjectRef::To(egg);
    // A null ref.get() means the egg was destroyed.
    EXPECT_TRUE(TickUntil(game, [&] { return !ref.get() || ref.get()->activity == Incubating; }, 100));
    return ref;
}

// Incubator counters run on from kFirstIncubatorCount, one for each egg colour, kept separately on
// each side.
std::uint32_t InIncubators(const GameState& game, CounterSide side, EggColour c)
{
    return counterGet(game.counters, side, kFirstIncubatorCount + static_cast<int>(c));
}

TEST_F(Incubators, AWrongEggInChickenModeBreaksTheHatchingEggToo)
{
    auto game = StartGame(IncubatorRow(0), EggSetup());
    const ObjectRef hatching = RollIn(*game, ChickenEggOf(0));
    ASSERT_TRUE(hatching.get());
    // The first egg starts hatching, and the second one waits in PhaseNormal.
    EXPECT_EQ(hatching.get()->phase, PhaseHatching);
    const ObjectRef waiting = RollIn(*game, ChickenEggOf(0));
    ASSERT_TRUE(waiting.get());
    EXPECT_EQ(waiting.get()->phase, PhaseNormal);
    EXPECT_EQ(Record(*game).eggCount, 2u);

    const ObjectRef duckEgg = RollIn(*game, kDuckEgg);
    // The duck's egg does not match a chicken-mode incubator, so both it and the hatching egg are
    // broken. The count drops from 2 to 1, and the square shakes and shows its face.
    EXPECT_FALSE(duckEgg.get()) << "destroyed at the centre";
    EXPECT_FALSE(hatching.get());
    EXPECT_EQ(Record(*game).hatchingEgg.get(), nullptr);
    EXPECT_EQ(Record(*game).mode, kIncubatorChickenMode);
    EXPECT_EQ(Record(*game).eggCount, 1u);
    EXPECT_GT(Record(*game).shakeCountdown, 0u);
    EXPECT_TRUE(Record(*game).faceActive);
    EXPECT_EQ(waiting.get()->phase, PhaseNormal) << "still waiting";
    // Only the waiting egg still counts, both in circulation and in the incubator counter for
    // colour 0.
    EXPECT_EQ(Circulating(*game, kDuckEgg), 0u);
    EXPECT_EQ(Circulating(*game, ChickenEggOf(0)), 1u);
    EXPECT_EQ(InIncubators(*game, ChickenSide, 0), 1u);

    // The next accepted egg starts hatching at once; the waiting one waits on.
    const ObjectRef next = RollIn(*game, ChickenEggOf(0));
    ASSERT_TRUE(next.get());
    EXPECT_EQ(Record(*game).hatchingEgg.get(), next.get());
    EXPECT_EQ(waiting.get()->phase, PhaseNormal);
}

TEST_F(Incubators, ADucksEggTurnsAnEmptyIncubatorToDuckMode)
{
    auto game = StartGame(IncubatorRow(1), EggSetup());
    const ObjectRef first = RollIn(*game, kDuckEgg);
    ASSERT_TRUE(first.get());
    EXPECT_EQ(Record(*game).mode, kIncubatorDuckMode);
    // A duck's egg is counted on the duck side's counter at the incubator's colour.
    EXPECT_EQ(InIncubators(*game, DuckSide, 1), 1u);
    const ObjectRef second = RollIn(*game, kDuckEgg);
    ASSERT_TRUE(second.get()) << "accepted while the first hatches";
    EXPECT_EQ(Record(*game).eggCount, 2u);
    const ObjectRef red = RollIn(*game, ChickenEggOf(1));
    // ChickenEggOf(1) matches the incubator's type 1, yet duck mode refuses it.
    EXPECT_FALSE(red.get());
    EXPECT_FALSE(first.get()) << "the earliest egg is broken with it";
    EXPECT_TRUE(second.get());
    EXPECT_EQ(Record(*game).eggCount, 1u);
    EXPECT_EQ(Record(*game).mode, kIncubatorChickenMode) << "no egg hatching any more";
}

// The name appears only in failure messages; instances are named by index, since gtest names allow
// only letters, digits and underscores.
struct AcceptCase {
    const char* name;
    TileType colour;
    ObjectKind egg;
    bool accepted;
};

class FirstEgg : public Incubators, public testing::WithParamInterface<AcceptCase> {};

TEST_P(FirstEgg, AnEmptyIncubatorTakesItsColourOrADucksEgg)
{
    const AcceptCase& c = GetParam();
    auto game = StartGame(IncubatorRow(c.colour), EggSetup());
    const ObjectRef egg = RollIn(*game, c.egg);
    EXPECT_EQ(egg.get() != nullptr, c.accepted) << c.name;
    EXPECT_EQ(Record(*game).eggCount, c.accepted ? 1u : 0u) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Eggs, FirstEgg,
                         testing::Values(AcceptCase{"green into green", 0, ChickenEggOf(0), true},
                                         AcceptCase{"red into green", 0, ChickenEggOf(1), false},
                                         AcceptCase{"yellow into yellow", 3, ChickenEggOf(3), true},
                                         AcceptCase{"duck's egg into blue", 2, kDuckEgg, true}),
                         [](const testing::TestParamInfo<AcceptCase>& info) { return std::to_string(info.index); });

TEST_F(Incubators, AFullIncubatorDestroysTheNextEgg)
{
    // With a capacity of 3, three eggs fit and the fourth is destroyed; no counter moves past 3.
    auto game = StartGame(IncubatorRow(2, kHatchTime, 3), EggSetup());
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(RollIn(*game, ChickenEggOf(2)).get()) << i;
    const ObjectRef fourth = RollIn(*game, ChickenEggOf(2));
    EXPECT_FALSE(fourth.get());
    EXPECT_EQ(Record(*game).eggCount, 3u);
    EXPECT_EQ(InIncubators(*game, ChickenSide, 2), 3u);
    EXPECT_EQ(Circulating(*game, ChickenEggOf(2)), 3u);
}

struct HatchCase {
    ObjectKind egg;
    ObjectKind fowl;
};

class Hatching : public Incubators, public testing::WithParamInterface<HatchCase> {};

TEST_P(Hatching, TheEggHatchesIntoItsSpeciesAfterTheHatchTime)
{
    const HatchCase& c = GetParam();
    // The hatch time is 50, so the 60-tick wait below covers it.
    auto game = StartGame(IncubatorRow(0, 50), EggSetup());
    const ObjectRef egg = RollIn(*game, c.egg);
    const ObjectRef second = RollIn(*game, c.egg);
    ASSERT_TRUE(egg.get());
    ASSERT_TRUE(TickUntil(*game, [&] { return egg.get()->activity == Moving; }, 60));
    GameObject& fowl = *egg.get();
    EXPECT_EQ(fowl.kind, c.fowl);
    EXPECT_EQ(fowl.phase, PhaseJustArrived);
    // After hatching, one fowl and one egg (the second) circulate, and one egg stays counted in
    // the colour-0 incubator counter.
    EXPECT_EQ(Circulating(*game, c.fowl), 1u);
    EXPECT_EQ(Circulating(*game, c.egg), 1u);
    EXPECT_EQ(InIncubators(*game, SideOf(c.egg), 0), 1u);
    EXPECT_EQ(Record(*game).hatchingEgg.get(), second.get()) << "the waiting egg is next";
    EXPECT_EQ(second.get()->phase, PhaseHatching);
    EXPECT_TRUE(Record(*game).faceActive);
    // The new fowl walks out the far side.
    ASSERT_TRUE(TickUntil(*game, [&] { return fowl.squareX == 2; }, 100));
    // Once the second egg hatches too, the incubator is empty and back in chicken mode.
    ASSERT_TRUE(TickUntil(*game, [&] { return second.get()->activity == Moving; }, 60));
    EXPECT_EQ(Record(*game).eggCount, 0u);
    EXPECT_EQ(Record(*game).mode, kIncubatorChickenMode);
}

INSTANTIATE_TEST_SUITE_P(Species, Hatching,
                         testing::Values(HatchCase{ChickenEggOf(0), kChicken}, HatchCase{kDuckEgg, kDuck}),
                         [](const testing::TestParamInfo<HatchCase>& info) { return std::to_string(info.index); });

TEST_F(Incubators, FowlAreTurnedBackAndLeaveItAlone)
{
    auto game = StartGame(IncubatorRow(0), EggSetup());
    GameObject* chicken = Spawn(*game, kChicken, 0, 0, DirLeft, 64);
    // After 200 ticks the chicken is still moving and nothing has entered the incubator.
    Tick(*game, 200);
    EXPECT_EQ(chicken->activity, Moving);
    EXPECT_EQ(Record(*game).eggCount, 0u);
}

} // namespace
