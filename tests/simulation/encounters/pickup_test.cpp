/*
 * Tests of obstacles that a walking object collects as it crosses the middle square of a
 * three-square row: radioactive feed, superfowl pickups, extra time, a minimum-speed rise, keys
 * and bombs. WalkOver builds the level and lets a callback change the started game before the
 * walker is spawned. It then ticks until the walker reaches square 2 or is removed. Tests then
 * read the walker's kind, the obstacle left behind through ObstacleLeft, and the game's clock or
 * key locks. Because prepare runs before Spawn, clock values are in place by the time the pickup
 * happens.
 */
#include "tests/simulation/eggs/egg_test_util.h"

#include "simulation/effects/effect_update.h"
#include "simulation/encounters/pickup.h"
#include "simulation/sprites/sprite_animation.h"
#include "level/model/level_editing.h"

#include <functional>

namespace {

class Pickups : public EggTest {};

// A walker goes over an obstacle in the middle square of a row of three.
struct Walk {
    // The game is owned here so that walker stays valid after WalkOver returns, and ref tells
    // whether the walker has been removed.
    std::unique_ptr<GameState> game;
    GameObject* walker = nullptr;
    ObjectRef ref;
};

Walk WalkOver(ObstacleCode obstacle, ObjectKind kind, const std::function<void(GameState&)>& prepare = {})
{
    Level level = RowLevel({{}, {}, {}});
    level.Square(1, 0).obstacle = obstacle;
    // Every key colour starts with one lock.
    level.keys = {1, 1, 1, 1};
    Walk walk;
    walk.game = StartGame(level, EggSetup());
    if (prepare) prepare(*walk.game);
    walk.walker = Spawn(*walk.game, kind, 0, 0, DirLeft, 64);
    walk.ref = ObjectRef::To(walk.walker);
    // Stops at removal or on reaching square 2, within 200 ticks. The result is not checked here,
    // so each test asserts what it needs afterwards.
    TickUntil(*walk.game, [&] { return !walk.ref.get() || walk.walker->squareX == 2; }, 200);
    return walk;
}

// Read from the running game's square, so a collected pickup shows as kNoObstacle.
ObstacleCode ObstacleLeft(const Walk& walk) { return walk.game->squareAt(1, 0)->tiles->obstacle; }

struct KindCase {
    const char* name;
    ObstacleCode obstacle;
    ObjectKind walker;
    ObjectKind becomes;
    // Whether the walker should use up the obstacle.
    bool taken;
};

class KindPickups : public Pickups, public testing::WithParamInterface<KindCase> {};

TEST_P(KindPickups, ChangeFowlOnlyOnce)
{
    const KindCase& c = GetParam();
    Walk walk = WalkOver(c.obstacle, c.walker);
    ASSERT_TRUE(walk.ref.get());
    EXPECT_EQ(walk.walker->kind, c.becomes) << c.name;
    EXPECT_EQ(ObstacleLeft(walk), c.taken ? kNoObstacle : c.obstacle) << c.name;
}

// Each pickup changes a fowl's kind once, and a fowl that already has that property leaves it
// lying. A superfowl pickup keeps radioactivity, and eggs ignore both feed and keys.
INSTANTIATE_TEST_SUITE_P(
    Kinds, KindPickups,
    testing::Values(KindCase{"feed", kRadioactiveFeed, kChicken, kRadioactiveChicken, true},
                    KindCase{"feed again", kRadioactiveFeed, kRadioactiveDuck, kRadioactiveDuck, false},
                    KindCase{"super", kSuperfowlPickup, kDuck, kSuperDuck, true},
                    KindCase{"super radioactive", kSuperfowlPickup, kRadioactiveChicken, kRadioactiveSuperChicken, true},
                    KindCase{"super again", kSuperfowlPickup, kSuperChicken, kSuperChicken, false},
                    KindCase{"egg ignores feed", kRadioactiveFeed, ChickenEggOf(1), ChickenEggOf(1), false},
                    KindCase{"egg ignores keys", kFirstKey, kDuckEgg, kDuckEgg, false}),
    [](const testing::TestParamInfo<KindCase>& info) { return std::to_string(info.index); });

TEST_F(Pickups, ExtraTimeFillsTheChickensPoolAndTheDucksTakeAwayPool)
{
    const auto atSpeed60 = [](GameState& game) {
        game.clock.levelSpeed = 60;
        game.clock.remainingTime = 600;
    };
    Walk chicken = WalkOver(kExtraTime, kChicken, atSpeed60);
    // The chicken's extra time gives 1 at once and 899 to the pool, 900 in all. The duck's 900
    // goes to takeAwayPool instead, and remainingTime stays at 600.
    EXPECT_EQ(chicken.game->clock.remainingTime, 601u);
    EXPECT_EQ(chicken.game->clock.extraTimePool, 899u) << "900 ticks with the one added at once";
    EXPECT_EQ(ObstacleLeft(chicken), kNoObstacle);
    Walk duck = WalkOver(kExtraTime, kDuck, atSpeed60);
    EXPECT_EQ(duck.game->clock.takeAwayPool, 900u);
    EXPECT_EQ(duck.game->clock.remainingTime, 600u);
}

TEST_F(Pickups, ExtraTimeBeyondTheCeilingIsIgnored)
{
    Walk walk = WalkOver(kExtraTime, kChicken, [](GameState& game) {
        game.clock.levelSpeed = 60;
        // Trace: 29985 × 60 − 10 = 1799090 remaining, plus 10 pooled, already reaches 29985 × 60,
        // so the pickup is refused and stays on the square.
        game.clock.remainingTime = 29985 * 60 - 10;
        game.clock.extraTimePool = 10;
    });
    EXPECT_EQ(walk.game->clock.extraTimePool, 10u);
    EXPECT_EQ(ObstacleLeft(walk), kExtraTime);
}

TEST_F(Pickups, ExtraTimeDuringATimeOutLengthensTheCountdown)
{
    // Running out of time with endCountdown at 30 moves it to 31. In the second run, endCountdown
    // 59 with the default remaining time ends at 0.
    Walk walk = WalkOver(kExtraTime, kChicken, [](GameState& game) {
        game.clock.levelSpeed = 60;
        game.clock.remainingTime = 30;
        game.clock.endCountdown = 30;
    });
    EXPECT_EQ(walk.game->clock.endCountdown, 31u);
    Walk late = WalkOver(kExtraTime, kChicken, [](GameState& game) {
        game.clock.levelSpeed = 60;
        game.clock.endCountdown = 59;
    });
    EXPECT_EQ(late.game->clock.endCountdown, 0u) << "called off";
}

struct SpeedCase {
    std::uint32_t minimum, requested, newMinimum, newCurrent;
};

TEST_F(Pickups, MinimumSpeedRisesByTenUpTo180)
{
    // Each row gives minimum and requested speed before the pickup, then the minimum and current
    // speed after it. The minimum rises by 10 but not above 180, and a speed below the new minimum
    // is raised to it, so 60/120 becomes 70/120 and 175 stops at 180.
    const SpeedCase cases[] = {{60, 60, 70, 70}, {60, 120, 70, 120}, {175, 175, 180, 180}, {180, 180, 180, 180}};
    for (const SpeedCase& c : cases) {
        Walk walk = WalkOver(kMinimumSpeedUp, kDuck, [&](GameState& game) {
            game.clock.minimumSpeed = c.minimum;
            game.clock.requestedSpeed = c.requested;
            game.clock.currentSpeed = c.requested;
        });
        EXPECT_EQ(walk.game->clock.minimumSpeed, c.newMinimum) << c.minimum;
        EXPECT_EQ(walk.game->clock.currentSpeed, c.newCurrent) << c.minimum;
        EXPECT_EQ(walk.game->clock.requestedSpeed, c.newCurrent) << c.minimum;
    }
}

TEST_F(Pickups, KeysUnlockAndSurplusKeysAreUsedUpByDucks)
{
    // Red locks start at 1: two chicken keys leave a surplus of one, and a
    // duck key brings it back to 0 without locking.
    std::int32_t locks = 1;
    // Captured by reference, so each walk starts from the lock count the previous walk left.
    const auto withLocks = [&](GameState& game) { game.keyLocks[1] = locks; };
    const ObjectKind walkers[] = {kChicken, kChicken, kDuck, kDuck};
    // The trace continues past the comment above: the second duck key finds no surplus and adds a
    // lock, 0 → 1.
    const std::int32_t expected[] = {0, -1, 0, 1};
    for (std::size_t i = 0; i < std::size(walkers); ++i) {
        Walk walk = WalkOver(kFirstKey + 1, walkers[i], withLocks);
        locks = walk.game->keyLocks[1];
        EXPECT_EQ(locks, expected[i]) << i;
        EXPECT_EQ(walk.game->keyLocks[0], 1) << "other colours untouched";
        EXPECT_EQ(ObstacleLeft(walk), kNoObstacle);
    }
}

TEST_F(Pickups, AnObjectOnALowerLayerDoesNotCollect)
{
    Level level = NewTestLevel(3, 3);
    // Square (1, 1) is a crossing: up/down on layer 0 and left/right on layer 1, with the pickup
    // on it. The other pipes lead into it from below, above and the left.
    level.Square(1, 2).layers[0] = TileLayer{kPipeUpDown, 0, 0};
    level.Square(2, 1).layers[0] = TileLayer{kPipeLeftRight, 0, 0};
    Place(level, 1, 1, kPipeUpDown);
    Place(level, 1, 1, kPipeLeftRight);
    level.Square(0, 1).layers[0] = TileLayer{kPipeLeftRight, 0, 0};
    level.Square(1, 0).layers[0] = TileLayer{kPipeUpDown, 0, 0};
    ASSERT_TRUE(SetObstacle(level, 1, 1, kSuperfowlPickup));
    auto game = StartGame(level, EggSetup());
    GameObject* below = Spawn(*game, kChicken, 1, 0, DirUp, 64);
    ASSERT_TRUE(TickUntil(*game, [&] { return below->squareY == 2; }, 200));
    // The chicken passes through on layer 0 and leaves the pickup. The duck, crossing on layer 1,
    // takes it and becomes a superduck.
    EXPECT_EQ(below->kind, kChicken);
    EXPECT_EQ(game->squareAt(1, 1)->tiles->obstacle, kSuperfowlPickup);
    GameObject* above = Spawn(*game, kDuck, 0, 1, DirLeft, 64);
    ASSERT_TRUE(TickUntil(*game, [&] { return above->squareX == 2; }, 200));
    EXPECT_EQ(above->kind, kSuperDuck);
}

struct BombCase {
    const char* name;
    ObjectKind kind;
};

class Bombs : public Pickups, public testing::WithParamInterface<BombCase> {};

TEST_P(Bombs, FreezeTheObjectAndBlowItUpWhenTheWickBurnsDown)
{
    const BombCase& c = GetParam();
    Level level = RowLevel({{}, {}, {}});
    level.Square(1, 0).obstacle = kBomb;
    auto game = StartGame(level, EggSetup());
    GameObject* walker = Spawn(*game, c.kind, 0, 0, DirLeft, 64);
    const ObjectRef ref = ObjectRef::To(walker);
    // The bomb freezes the walker and is used up; the frozen object's path point stays put for 50
    // ticks.
    ASSERT_TRUE(TickUntil(*game, [&] { return walker->phase == PhaseFrozen; }, 200)) << c.name;
    EXPECT_EQ(game->squareAt(1, 0)->tiles->obstacle, kNoObstacle);
    const Fixed x = PathPointX(*walker);
    Tick(*game, 50);
    EXPECT_EQ(PathPointX(*walker), x) << "frozen";
    // Only effects are advanced here, up to 2000 steps, until the walker is gone, so its removal
    // comes from the bomb's effects.
    for (int i = 0; i < 2000 && ref.get(); ++i) advanceEffects(*game);
    EXPECT_FALSE(ref.get()) << c.name;
    EXPECT_EQ(Circulating(*game, c.kind), 0u) << c.name;
}

// Fowl and eggs of both sides.
INSTANTIATE_TEST_SUITE_P(Objects, Bombs,
                         testing::Values(BombCase{"chicken", kChicken}, BombCase{"superduck", kSuperDuck},
                                         BombCase{"blue egg", ChickenEggOf(2)}, BombCase{"duck's egg", kDuckEgg}),
                         [](const testing::TestParamInfo<BombCase>& info) { return std::to_string(info.index); });

TEST_F(Pickups, ABombWithoutRoomForItsWickBlowsUpAtOnce)
{
    Level level = RowLevel({{}, {}, {}});
    level.Square(1, 0).obstacle = kBomb;
    auto game = StartGame(level, EggSetup());
    GameObject* walker = Spawn(*game, kChicken, 0, 0, DirLeft, 64);
    const ObjectRef ref = ObjectRef::To(walker);
    // Every effect slot is marked taken, with firstFree, end and count all at the pool size, so no
    // wick effect can be created; the walker is still removed within 200 ticks.
    for (EffectSprite& slot : game->effects.slots) slot.kind = kEffectBombExplosion; // every slot taken
    game->effects.firstFree = game->effects.end = game->effects.slots.size();
    game->effects.count = static_cast<std::uint32_t>(game->effects.slots.size());
    ASSERT_TRUE(TickUntil(*game, [&] { return !ref.get(); }, 200));
    EXPECT_EQ(Circulating(*game, kChicken), 0u);
}

} // namespace
