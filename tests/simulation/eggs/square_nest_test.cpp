/*
 * Tests of nest squares, where a fowl walking along a three-square row stops on the nest in the
 * middle square and, after the lay time, leaves an egg of the nest's colour. Each test builds its
 * level with NestRow, starts a game through the EggTest fixture, spawns fowl with Spawn and
 * advances with Tick or TickUntil. It then reads the egg pool through Eggs and the nest's occupant
 * slot. The cases cover who may lay and who must wait, colour cycling and random colours, a full
 * object pool, and a fight that interrupts laying.
 */
#include "tests/simulation/eggs/egg_test_util.h"

#include <vector>

#include "simulation/eggs/square_nest.h"

namespace {

class Nests : public EggTest {};

// Written into each level's parameters by NestRow; the first test counts ticks exactly against
// kLayTime.
constexpr std::uint16_t kLayTime = 20;
constexpr std::uint16_t kSuperLayTime = 5;

// The nest is square (1, 0) between two empty squares. colour goes into that square's obstacle
// code, which holds an uncoloured nest's current colour; the default kNoObstacle leaves it without
// one.
Level NestRow(TileIndex nest, TileType type, ObstacleCode colour = kNoObstacle)
{
    Level level = RowLevel({{}, {nest, type}, {}});
    level.parameters[TimeToLayEgg] = kLayTime;
    level.parameters[TimeToLayEggSuperfowl] = kSuperLayTime;
    level.Square(1, 0).obstacle = colour;
    return level;
}

// Every egg in the pool, in slot order.
std::vector<GameObject*> Eggs(GameState& game)
{
    // The pointers aim into game.objects.slots, so they stay usable after Tick, but a removed
    // egg's pointer then refers to a free slot.
    std::vector<GameObject*> eggs;
    for (GameObject& o : game.objects.slots)
        if (o.inUse() && IsEgg(o.kind)) eggs.push_back(&o);
    return eggs;
}

TEST_F(Nests, AChickenLaysAnEggOfTheNestsColourThatRollsBack)
{
    auto game = StartGame(NestRow(kFirstColouredNest, 2), EggSetup());
    GameObject* chicken = Spawn(*game, kChicken, 0, 0, DirLeft, 64);
    // Laying starts when the chicken reaches the nest, and from then until the egg appears the
    // nest records it as occupant.
    ASSERT_TRUE(TickUntil(*game, [&] { return chicken->activity == Laying; }));
    EXPECT_EQ(game->squareAt(1, 0)->state.occupant.get(), chicken);
    // The lay time is counted from the start of laying: after 19 more ticks there is no egg, and
    // the 20th tick brings it.
    Tick(*game, kLayTime - 1);
    EXPECT_TRUE(Eggs(*game).empty());
    Tick(*game);
    ASSERT_EQ(Eggs(*game).size(), 1u);
    const GameObject& egg = *Eggs(*game)[0];
    EXPECT_EQ(egg.kind, ChickenEggOf(2));
    EXPECT_EQ(egg.heading, DirLeft) << "back the way the chicken came";
    // Laying also raises the chicken side's counter for that egg kind from 0 to 1.
    EXPECT_EQ(counterGet(game->counters, ChickenSide, EggCounterIndex(egg.kind)), 1u);
    EXPECT_EQ(chicken->activity, Moving);
    EXPECT_EQ(game->squareAt(1, 0)->state.occupant.get(), nullptr);
}

TEST_F(Nests, ASecondChickenWalksOnButASuperchickenStopsBesideTheFirst)
{
    Level level = NestRow(kFirstColouredNest, 0);
    // With 500 ticks the first chicken keeps the nest for longer than the other two need to pass.
    level.parameters[TimeToLayEgg] = 500; // still laying when the others arrive
    auto game = StartGame(level, EggSetup());
    GameObject* first = Spawn(*game, kChicken, 0, 0, DirLeft, 64);
    GameObject* second = Spawn(*game, kChicken, 0, 0, DirLeft, 40);
    GameObject* super = Spawn(*game, kSuperChicken, 0, 0, DirLeft, 20);
    ASSERT_TRUE(TickUntil(*game, [&] { return first->activity == Laying; }));
    // An ordinary chicken does not wait for a busy nest: it reaches square 2 while the first still
    // lays.
    ASSERT_TRUE(TickUntil(*game, [&] { return second->squareX == 2; }, 200));
    EXPECT_EQ(game->squareAt(1, 0)->state.occupant.get(), first);
    // The superchicken lays beside the first and walks on.
    ASSERT_TRUE(TickUntil(*game, [&] { return super->squareX == 2; }, 200));
    // The one egg is the superchicken's, laid in kSuperLayTime; the first chicken has not
    // finished.
    EXPECT_EQ(Eggs(*game).size(), 1u);
    EXPECT_EQ(first->activity, Laying);
    EXPECT_EQ(game->squareAt(1, 0)->state.occupant.get(), first) << "the superchicken takes no slot";
}

TEST_F(Nests, ARadioactiveFowlNeverLays)
{
    auto game = StartGame(NestRow(kFirstColouredNest, 0), EggSetup());
    GameObject* chicken = Spawn(*game, kRadioactiveChicken, 0, 0, DirLeft, 64);
    // The radioactive chicken crosses to square 2 without laying and without taking the nest.
    ASSERT_TRUE(TickUntil(*game, [&] { return chicken->squareX == 2; }));
    EXPECT_TRUE(Eggs(*game).empty());
    EXPECT_EQ(game->squareAt(1, 0)->state.occupant.get(), nullptr);
}

TEST_F(Nests, AForwardCyclingNestAdvancesForDucksToo)
{
    // The cycling nest starts at colour 1. Trace: chickens lay eggs 1 and 2, the duck's turn lays
    // a duck's egg but still moves the colour on, the next chicken gets colour 0 after the wrap,
    // and the superchicken gets 1, which leaves colour 2 at the end.
    auto game = StartGame(NestRow(kFirstUncolouredNest, kNestForwardCycle, kFirstEggColour + 1), EggSetup());
    RunningSquare& nest = *game->squareAt(1, 0);
    const ObjectKind layers[] = {kChicken, kChicken, kDuck, kChicken, kSuperChicken};
    const ObjectKind expected[] = {ChickenEggOf(1), ChickenEggOf(2), kDuckEgg, ChickenEggOf(0), ChickenEggOf(1)};
    for (std::size_t i = 0; i < std::size(layers); ++i) {
        GameObject* fowl = Spawn(*game, layers[i], 1, 0, DirLeft, 10);
        ASSERT_TRUE(TickUntil(*game, [&] { return fowl->activity == Laying; }, 100)) << i;
        // Counted once laying has begun, so that only this round's egg makes the difference.
        const std::size_t before = Eggs(*game).size();
        ASSERT_TRUE(TickUntil(*game, [&] { return fowl->activity == Moving; }, 100)) << i;
        const auto eggs = Eggs(*game);
        ASSERT_EQ(eggs.size(), before + 1) << i;
        bool found = false;
        // Slot order says nothing about which egg is newest, so the expected kind is searched
        // among all eggs on square 1.
        for (GameObject* egg : eggs) found = found || (egg->kind == expected[i] && egg->squareX == 1);
        EXPECT_TRUE(found) << i;
        // Removing the fowl and all eggs keeps the pool empty, so each round starts from the same
        // state.
        removeObject(game->objects, *fowl);
        for (GameObject* egg : eggs) removeObject(game->objects, *egg);
    }
    EXPECT_EQ(nest.tiles->obstacle, kFirstEggColour + 2);
}

TEST_F(Nests, AnUncolouredNestWithoutAColourGetsOneAtStart)
{
    for (std::uint64_t seed = 1; seed < 6; ++seed) {
        // Each of seeds 1 to 5 must give the colourless random nest a valid egg colour before any
        // fowl arrives.
        auto game = StartGame(NestRow(kFirstUncolouredNest, kNestRandomColour), EggSetup(seed));
        EXPECT_TRUE(IsEggColour(game->squareAt(1, 0)->tiles->obstacle)) << seed;
    }
}

TEST_F(Nests, WithAFullPoolTheFowlKeepsTrying)
{
    Level level = NestRow(kFirstColouredNest, 3);
    level.spritePoolSize = kMinPoolSize;
    auto game = StartGame(level, EggSetup());
    GameObject* chicken = Spawn(*game, kChicken, 0, 0, DirLeft, 64);
    ASSERT_TRUE(TickUntil(*game, [&] { return chicken->activity == Laying; }));
    // Fill the pool with chickens parked on the far pipe.
    std::vector<GameObject*> fillers;
    // createObject returns null once the pool is full, so this loop takes every free slot. The
    // fillers are set to Laying with a long countdown, which holds them for the rest of the test.
    while (GameObject* o = createObject(*game, kChicken, 2, 0, 0, TileAt(*game, 2, 0), DirLeft, 1)) {
        o->activity = Laying;
        o->countdown = 100000;
        fillers.push_back(o);
    }
    // The lay countdown has run out (0) but no slot is free for the egg, so the chicken stays
    // Laying and waits.
    Tick(*game, kLayTime + 5);
    EXPECT_EQ(chicken->activity, Laying);
    EXPECT_EQ(chicken->countdown, 0u);
    // One freed slot is enough: on the next tick the egg is created and the chicken walks on.
    removeObject(game->objects, *fillers.back());
    Tick(*game);
    EXPECT_EQ(chicken->activity, Moving);
    EXPECT_EQ(Eggs(*game).size(), 1u);
}

TEST_F(Nests, AnAttackedLayingChickenFreesTheNest)
{
    auto game = StartGame(NestRow(kFirstColouredNest, 0), EggSetup());
    GameObject* chicken = Spawn(*game, kChicken, 0, 0, DirLeft, 64);
    ASSERT_TRUE(TickUntil(*game, [&] { return chicken->activity == Laying; }));
    // The duck starts on the far side heading towards the nest. The fight that follows releases
    // the nest's occupant slot.
    GameObject* duck = Spawn(*game, kDuck, 2, 0, DirRight, 64);
    ASSERT_TRUE(TickUntil(*game, [&] { return duck->activity == Fighting; }, 100));
    EXPECT_EQ(chicken->activity, Fighting);
    EXPECT_EQ(game->squareAt(1, 0)->state.occupant.get(), nullptr);
}

// Same seed, same eggs: a random nest's colours come from the level's own source.
std::vector<ObjectKind> RandomNestEggs(std::uint64_t seed)
{
    // The results of TickUntil are ignored here, so a lay that stalls only shortens the list, and
    // the size check in the test catches that.
    auto game = StartGame(NestRow(kFirstUncolouredNest, kNestRandomColour), EggSetup(seed));
    std::vector<ObjectKind> kinds;
    for (int i = 0; i < 8; ++i) {
        GameObject* fowl = Spawn(*game, kChicken, 1, 0, DirLeft, 10);
        TickUntil(*game, [&] { return fowl->activity == Laying; }, 100);
        TickUntil(*game, [&] { return fowl->activity == Moving; }, 100);
        // Each round's eggs are removed once recorded, so the next round sees only its own egg.
        for (GameObject* egg : Eggs(*game)) {
            kinds.push_back(egg->kind);
            removeObject(game->objects, *egg);
        }
        removeObject(game->objects, *fowl);
    }
    return kinds;
}

TEST_F(Nests, ARandomNestRepeatsWithTheSameSeed)
{
    // Two runs with seed 7 must give the same eight kinds, which ties a random nest's choices to
    // the game's seed.
    const auto first = RandomNestEggs(7);
    EXPECT_EQ(first.size(), 8u);
    EXPECT_EQ(first, RandomNestEggs(7));
}

} // namespace
