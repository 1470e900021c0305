/*
 * Tests the delay square at (1, 0) of a row of pipes. An egg that rolls in is captured into a
 * holder over settings::timedelaycapture ticks and stays there while Delayed. After a click or
 * release it glides back to the pipe over settings::timedelayrelease ticks and rolls on. CatchOne
 * spawns an egg at the left and ticks until it is Delayed; the tests then follow its phase,
 * countdown, position and path step, along with the square's occupant.
 */
#include "tests/simulation/eggs/egg_test_util.h"

#include "simulation/eggs/square_delay.h"
#include "simulation/squares/square_click.h"
#include "simulation/sprites/sprite_animation.h"

namespace {

class Delays : public EggTest {};

ObjectRef CatchOne(GameState& game, int x = 0)
{
    GameObject* egg = Spawn(game, ChickenEggOf(1), x, 0, DirLeft, 64);
    const ObjectRef ref = ObjectRef::To(egg);
    // EXPECT rather than ASSERT, as fatal assertions need a void function. The returned reference
    // lets callers see whether the egg is gone.
    EXPECT_TRUE(TickUntil(game, [&] { return egg->activity == Delayed; }, 100));
    return ref;
}

TEST_F(Delays, AnEggIsCaughtHeldAndLetGoByAClick)
{
    auto game = StartGame(RowLevel({{}, {kFirstDelay, 0}, {}}), EggSetup());
    RunningSquare& delay = *game->squareAt(1, 0);
    const ObjectRef ref = CatchOne(*game);
    GameObject& egg = *ref.get();
    EXPECT_EQ(egg.phase, PhaseCapturing);
    EXPECT_EQ(delay.state.occupant.get(), &egg);
    const Fixed x = PathPointX(egg);
    const Fixed y = PathPointY(egg);
    Tick(*game, static_cast<int>(settings::timedelaycapture));
    EXPECT_EQ(egg.phase, PhaseNormal) << "held";
    EXPECT_EQ(PathPointX(egg), x);
    // The egg has moved 8 pixels down (8 × 65536 in 16.16 fixed point), within one pixel, matching
    // HolderOffsetOf(kFirstDelay).
    EXPECT_NEAR(PathPointY(egg) - y, 8 * 65536, 65536) << "rests in the holder below the pipe";
    Tick(*game, 100);
    EXPECT_EQ(egg.activity, Delayed);

    // A click starts the release at once: the countdown is set to the full release time and the
    // occupant is cleared.
    clickSquare(*game, delay);
    EXPECT_EQ(egg.phase, PhaseReleasing);
    EXPECT_EQ(egg.countdown, settings::timedelayrelease);
    EXPECT_EQ(delay.state.occupant.get(), nullptr);
    // The holder is free at once: the next egg is caught while this one glides out.
    GameObject* next = Spawn(*game, ChickenEggOf(2), 0, 0, DirLeft, 64);
    Tick(*game, static_cast<int>(settings::timedelayrelease));
    EXPECT_EQ(egg.activity, Moving);
    EXPECT_EQ(PathPointY(egg), y) << "back on the pipe";
    ASSERT_TRUE(TickUntil(*game, [&] { return egg.squareX == 2; }, 40));
    ASSERT_TRUE(TickUntil(*game, [&] { return next->activity == Delayed; }, 40));
    EXPECT_EQ(delay.state.occupant.get(), next);
}

TEST_F(Delays, AReleaseHalfWayThroughTheCaptureGlidesBackForHalfTheTime)
{
    auto game = StartGame(RowLevel({{}, {kFirstDelay, 0}, {}}), EggSetup());
    const ObjectRef ref = CatchOne(*game);
    GameObject& egg = *ref.get();
    Tick(*game, static_cast<int>(settings::timedelaycapture / 2));
    // Half the capture time has run, so releasing now sets the countdown to half the release time
    // rather than the full time.
    ASSERT_EQ(egg.countdown, settings::timedelaycapture / 2);
    ReleaseDelayedEgg(*game, *game->squareAt(1, 0));
    EXPECT_EQ(egg.countdown, settings::timedelayrelease / 2);
}

TEST_F(Delays, FowlPassAndAnOccupiedHolderLetsEggsRollOn)
{
    auto game = StartGame(RowLevel({{}, {kFirstDelay, 0}, {}}), EggSetup());
    GameObject* chicken = Spawn(*game, kChicken, 0, 0, DirLeft, 64);
    ASSERT_TRUE(TickUntil(*game, [&] { return chicken->squareX == 2; }, 200));
    const ObjectRef held = CatchOne(*game);
    GameObject* second = Spawn(*game, ChickenEggOf(0), 0, 0, DirLeft, 64);
    // With the holder taken, a second egg rolls past to square 2 still Moving, and the first egg
    // stays the occupant.
    ASSERT_TRUE(TickUntil(*game, [&] { return second->squareX == 2; }, 100));
    EXPECT_EQ(second->activity, Moving);
    EXPECT_EQ(game->squareAt(1, 0)->state.occupant.get(), held.get());
}

TEST_F(Delays, ReleasingAllLetsEveryHeldEggGo)
{
    // Delays stand at x 1 and 3; an egg is spawned on square 0 and on square 2, each just before
    // its delay.
    auto game = StartGame(RowLevel({{}, {kFirstDelay, 0}, {}, {kFirstDelay, 0}, {}}), EggSetup());
    const ObjectRef a = CatchOne(*game, 0);
    const ObjectRef b = CatchOne(*game, 2);
    Tick(*game, 40);
    // Returns true here because it lets eggs go; the second call below finds only gliding eggs and
    // returns false.
    EXPECT_TRUE(ReleaseAllDelayedEggs(*game));
    EXPECT_EQ(a.get()->phase, PhaseReleasing);
    EXPECT_EQ(b.get()->phase, PhaseReleasing);
    EXPECT_FALSE(ReleaseAllDelayedEggs(*game)) << "eggs gliding out are skipped";
}

TEST_F(Delays, AReleasedEggGoesOnFromThePathStepItWasCaughtAt)
{
    auto game = StartGame(RowLevel({{}, {kFirstDelay, 0}, {}}), EggSetup());
    const ObjectRef ref = CatchOne(*game);
    GameObject& egg = *ref.get();
    // The path step stays frozen from capture until the glide back ends.
    const std::uint32_t caughtAt = egg.pathStep;
    Tick(*game, static_cast<int>(settings::timedelaycapture));
    ReleaseDelayedEgg(*game, *game->squareAt(1, 0));
    Tick(*game, static_cast<int>(settings::timedelayrelease));
    ASSERT_EQ(egg.activity, Moving);
    EXPECT_EQ(egg.pathStep, caughtAt);
    Tick(*game);
    EXPECT_EQ(egg.pathStep, caughtAt + 4) << "rolls on at once, no step taken twice";
}

// releaseTicks is written into settings::timedelayrelease before the game starts; shown is the
// direction expected one tick into the release.
struct GlideCase {
    std::uint32_t releaseTicks;
    Direction shown;
};

class DelayGlide : public Delays, public testing::WithParamInterface<GlideCase> {};

// An egg is drawn facing the way it glides only when the glide is fast enough
// for an egg's speed; a slow glide shows it facing down, like a still object.
TEST_P(DelayGlide, TheEggFacesTheWayOfAGlideFastEnoughForAnEgg)
{
    settings::timedelayrelease = GetParam().releaseTicks;
    auto game = StartGame(RowLevel({{}, {kFirstDelay, 0}, {}}), EggSetup());
    const ObjectRef ref = CatchOne(*game);
    Tick(*game, static_cast<int>(settings::timedelaycapture));
    ReleaseDelayedEgg(*game, *game->squareAt(1, 0));
    Tick(*game);
    EXPECT_EQ(ref.get()->direction, GetParam().shown);
}

// At 30 ticks the egg faces up, since it glides up from the holder 8 pixels below the pipe. At 60
// ticks the glide is too slow, so it shows facing down.
INSTANTIATE_TEST_SUITE_P(ReleaseTimes, DelayGlide,
                         testing::Values(GlideCase{30, DirUp}, GlideCase{60, DirDown}),
                         [](const auto& info) { return "release" + std::to_string(info.param.releaseTicks); });

TEST(DelayHolder, OffsetsPerTile)
{
    // Offsets are 16.16 fixed point: the first and fourth delay tiles hold the egg 8 pixels down,
    // the second 8 pixels right and the third 8 pixels left.
    EXPECT_EQ(HolderOffsetOf(kFirstDelay).y, 8 * 65536);
    EXPECT_EQ(HolderOffsetOf(kFirstDelay + 1).x, 8 * 65536);
    EXPECT_EQ(HolderOffsetOf(kFirstDelay + 2).x, -8 * 65536);
    EXPECT_EQ(HolderOffsetOf(kFirstDelay + 3).y, 8 * 65536);
}

} // namespace
