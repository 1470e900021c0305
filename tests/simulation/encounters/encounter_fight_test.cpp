/*
 * Tests of encounters between fowl of the two sides: which pairs fight, how long each kind of
 * fight lasts, and which way a knocked-away body flies. Parameterised cases put two objects on the
 * same square and call LookForFight directly. The timed tests tick the game and watch ObjectRef
 * handles go empty as objects are removed. Flying bodies are read from the effect pool by
 * FlyingBodiesVx, and the last test checks the fixed-point arithmetic behind the knock velocity.
 */
#include "tests/simulation/eggs/egg_test_util.h"

#include <algorithm>
#include <vector>

#include "simulation/encounters/encounter_fight.h"
#include "simulation/sprites/sprite_animation.h"

namespace {

class Fights : public EggTest {};

// The sideways speeds of the flying bodies of one side's knocked-away fowl, slowest first.
std::vector<Fixed> FlyingBodiesVx(const GameState& game, CounterSide side)
{
    // kEffectChickenFlying plus the side selects that side's flying-body effect kind.
    std::vector<Fixed> vx;
    for (const EffectSprite& e : game.effects.slots)
        if (e.inUse() && e.kind == kEffectChickenFlying + side) vx.push_back(e.vx);
    // Sorting puts the most negative speed first, so tests can check left and right by index
    // whatever slot the effects took.
    std::sort(vx.begin(), vx.end());
    return vx;
}

// mover is the object LookForFight is called on, and opponent is already standing there.
struct PairCase {
    const char* name;
    ObjectKind mover;
    ObjectKind opponent;
    ObjectActivity moverBecomes;
    ObjectActivity opponentBecomes;
};

class FightResolution : public Fights, public testing::WithParamInterface<PairCase> {};

TEST_P(FightResolution, TouchingFowlOfTheTwoSidesFight)
{
    const PairCase& c = GetParam();
    auto game = StartGame(RowLevel({{}, {}, {}}), EggSetup());
    // Both objects start in square 1 with the same last argument and opposite headings, so the
    // result depends only on their kinds.
    GameObject* opponent = Spawn(*game, c.opponent, 1, 0, DirLeft, 64);
    GameObject* mover = Spawn(*game, c.mover, 1, 0, DirRight, 64);
    LookForFight(*game, *mover);
    EXPECT_EQ(mover->activity, c.moverBecomes) << c.name;
    EXPECT_EQ(opponent->activity, c.opponentBecomes) << c.name;
    // When a fight starts, each object's opponent points to the other. In the Moving cases no
    // fight starts, so the opponent field is not checked.
    if (c.moverBecomes != Moving) {
        EXPECT_EQ(mover->opponent, opponent);
        EXPECT_EQ(opponent->opponent, mover);
    }
}

// Ordinary fowl of opposite sides both fight. A superfowl punches an ordinary one from either
// side, two superfowl punch each other, and same-side pairs or any pair with an egg stay Moving.
// Test names use the index because the case names contain spaces.
INSTANTIATE_TEST_SUITE_P(
    Pairs, FightResolution,
    testing::Values(PairCase{"chicken meets duck", kChicken, kDuck, Fighting, Fighting},
                    PairCase{"radioactive duck meets chicken", kRadioactiveDuck, kChicken, Fighting, Fighting},
                    PairCase{"superchicken meets duck", kSuperChicken, kDuck, Punching, Punched},
                    PairCase{"duck meets superchicken", kDuck, kSuperChicken, Punched, Punching},
                    PairCase{"superduck meets superchicken", kSuperDuck, kRadioactiveSuperChicken, MutuallyPunched,
                             MutuallyPunched},
                    PairCase{"chicken meets chicken", kChicken, kSuperChicken, Moving, Moving},
                    PairCase{"duck meets duck's egg", kDuck, kDuckEgg, Moving, Moving},
                    PairCase{"chicken meets duck's egg", kChicken, kDuckEgg, Moving, Moving}),
    [](const testing::TestParamInfo<PairCase>& info) { return std::to_string(info.index); });

TEST_F(Fights, AnOrdinaryFightRemovesBothAfterTheFightTimeInTheSameTick)
{
    auto game = StartGame(RowLevel({{}, {}, {}}), EggSetup());
    GameObject* duck = Spawn(*game, kDuck, 1, 0, DirLeft, 64);
    GameObject* chicken = Spawn(*game, kChicken, 0, 0, DirLeft, 64);
    ASSERT_TRUE(TickUntil(*game, [&] { return chicken->activity == Fighting; }));
    EXPECT_EQ(duck->activity, Fighting);
    // The handles report removal through get(), which the raw pointers cannot do.
    const ObjectRef c = ObjectRef::To(chicken);
    const ObjectRef d = ObjectRef::To(duck);
    // After timefight − 1 ticks both fowl still exist, and the next tick removes both together.
    // Each kind's circulation count then falls to 0.
    Tick(*game, static_cast<int>(settings::timefight) - 1);
    EXPECT_TRUE(c.get());
    EXPECT_TRUE(d.get());
    Tick(*game);
    EXPECT_FALSE(c.get());
    EXPECT_FALSE(d.get());
    EXPECT_EQ(Circulating(*game, kChicken), 0u);
    EXPECT_EQ(Circulating(*game, kDuck), 0u);
}

TEST_F(Fights, ASuperchickenKnocksADuckAwayAndWalksOnAfterItsPunch)
{
    auto game = StartGame(RowLevel({{}, {}, {}}), EggSetup());
    GameObject* duck = Spawn(*game, kDuck, 1, 0, DirRight, 70);
    GameObject* superchicken = Spawn(*game, kSuperChicken, 1, 0, DirLeft, 64);
    LookForFight(*game, *superchicken);
    const ObjectRef d = ObjectRef::To(duck);
    // The punched duck goes at timedefeatsuperfowl: one tick short of it, it is still there.
    Tick(*game, static_cast<int>(settings::timedefeatsuperfowl) - 1);
    EXPECT_TRUE(d.get());
    Tick(*game);
    EXPECT_FALSE(d.get());
    EXPECT_EQ(Circulating(*game, kDuck), 0u);
    // The knocked duck leaves two effects behind, and only one of them is a duck flying body.
    EXPECT_EQ(game->effects.count, 2u) << "flying body and feathers";
    const std::vector<Fixed> vx = FlyingBodiesVx(*game, DuckSide);
    ASSERT_EQ(vx.size(), 1u);
    EXPECT_LT(vx[0], 0) << "the duck stood left of the superchicken";
    // Together with the earlier ticks this totals timefightsuperfowl. The superchicken stays
    // Punching until the last of those ticks, then walks on as a superchicken with no opponent.
    Tick(*game, static_cast<int>(settings::timefightsuperfowl - settings::timedefeatsuperfowl) - 1);
    EXPECT_EQ(superchicken->activity, Punching);
    Tick(*game);
    EXPECT_EQ(superchicken->activity, Moving);
    EXPECT_EQ(superchicken->opponent, nullptr);
    EXPECT_EQ(superchicken->kind, kSuperChicken);
    EXPECT_EQ(Circulating(*game, kChicken), 1u);
}

TEST_F(Fights, AKnockedDuckFliesAwayFromItsPuncherEvenWhenThePuncherHasTakenOnAnother)
{
    auto game = StartGame(RowLevel({{}, {}, {}}), EggSetup());
    GameObject* left = Spawn(*game, kDuck, 1, 0, DirRight, 70);
    GameObject* superchicken = Spawn(*game, kSuperChicken, 1, 0, DirLeft, 64);
    LookForFight(*game, *superchicken);
    ASSERT_EQ(left->activity, Punched);
    // A second duck, on the right, runs into the superchicken while it punches.
    GameObject* right = Spawn(*game, kDuck, 1, 0, DirLeft, 70);
    // The right-hand duck takes over as the superchicken's opponent, yet the left duck, punched
    // earlier, still flies away from the superchicken rather than from its new opponent.
    LookForFight(*game, *right);
    ASSERT_EQ(right->activity, Punched);
    ASSERT_EQ(superchicken->opponent, right);
    Tick(*game, static_cast<int>(settings::timedefeatsuperfowl) + 1);
    const std::vector<Fixed> vx = FlyingBodiesVx(*game, DuckSide);
    ASSERT_EQ(vx.size(), 2u);
    EXPECT_LT(vx[0], 0) << "the first duck flies left, away from the superchicken";
    EXPECT_GT(vx[1], 0) << "the second flies right";
}

TEST_F(Fights, TwoSuperfowlKnockEachOtherAway)
{
    auto game = StartGame(RowLevel({{}, {}, {}}), EggSetup());
    GameObject* superduck = Spawn(*game, kSuperDuck, 1, 0, DirLeft, 60);
    GameObject* superchicken = Spawn(*game, kSuperChicken, 1, 0, DirRight, 60);
    // A mutual punch removes both superfowl at timedefeatsuperfowl. No fowl is then counted in
    // circulation, and the two bodies fly apart.
    LookForFight(*game, *superchicken);
    ASSERT_EQ(superduck->activity, MutuallyPunched);
    const ObjectRef a = ObjectRef::To(superduck);
    const ObjectRef b = ObjectRef::To(superchicken);
    Tick(*game, static_cast<int>(settings::timedefeatsuperfowl));
    EXPECT_FALSE(a.get());
    EXPECT_FALSE(b.get());
    EXPECT_EQ(objectsInCirculation(game->counters), 0u);
    // Knocked away from each other: the flying bodies go opposite ways.
    const std::vector<Fixed> chicken = FlyingBodiesVx(*game, ChickenSide);
    const std::vector<Fixed> duck = FlyingBodiesVx(*game, DuckSide);
    ASSERT_EQ(chicken.size(), 1u);
    ASSERT_EQ(duck.size(), 1u);
    EXPECT_GT(chicken[0], 0) << "the superchicken stood to the right";
    EXPECT_LT(duck[0], 0);
}

TEST_F(Fights, FowlInDifferentLayersOfACrossingDoNotFight)
{
    Level level = NewTestLevel(3, 3);
    Place(level, 1, 1, kPipeUpDown);
    Place(level, 1, 1, kPipeLeftRight);
    auto game = StartGame(level, EggSetup());
    // The last arguments put the duck on layer 0 (up/down) and the chicken on layer 1 (left/right)
    // of the same crossing square.
    GameObject* duck = Spawn(*game, kDuck, 1, 1, DirUp, 64, 0);
    GameObject* chicken = Spawn(*game, kChicken, 1, 1, DirLeft, 64, 1);
    LookForFight(*game, *chicken);
    LookForFight(*game, *duck);
    EXPECT_EQ(chicken->activity, Moving);
    EXPECT_EQ(duck->activity, Moving);
}

TEST_F(Fights, FowlFightOnlyWhenTheirPicturesTouch)
{
    auto game = StartGame(RowLevel({{}, {}, {}, {}}), EggSetup());
    GameObject* duck = Spawn(*game, kDuck, 2, 0, DirRight, 64);
    GameObject* chicken = Spawn(*game, kChicken, 0, 0, DirLeft, 64);
    // Two squares apart at the start, the call finds no fight. The fight starts only later, at the
    // tick their current frames' masks overlap at their pixel positions.
    LookForFight(*game, *chicken);
    EXPECT_EQ(chicken->activity, Moving);
    // They walk towards each other until they touch.
    ASSERT_TRUE(TickUntil(*game, [&] { return chicken->activity == Fighting; }));
    const SpriteFrame a = CurrentFrame(*chicken);
    const SpriteFrame b = CurrentFrame(*duck);
    EXPECT_TRUE(MasksOverlap(*a.mask, chicken->pixelX, chicken->pixelY, *b.mask, duck->pixelX, duck->pixelY));
}

TEST_F(Fights, AnObjectInAFightIsNoOpponent)
{
    auto game = StartGame(RowLevel({{}, {}, {}}), EggSetup());
    GameObject* duck = Spawn(*game, kDuck, 1, 0, DirLeft, 64);
    GameObject* chicken = Spawn(*game, kChicken, 1, 0, DirRight, 64);
    LookForFight(*game, *chicken);
    GameObject* second = Spawn(*game, kChicken, 1, 0, DirRight, 64);
    // The duck is already fighting the first chicken, so the second finds no opponent, and the
    // duck's link stays on the first.
    LookForFight(*game, *second);
    EXPECT_EQ(second->activity, Moving);
    EXPECT_EQ(duck->opponent, chicken);
}

// A direction to knock along and the expected result, all in 16.16 fixed point.
struct KnockCase {
    Fixed vx, vy;
    Fixed expectX, expectY;
};

TEST_F(Fights, KnockVelocityHasTheSpeedOfThePunchFactor)
{
    // 65536 / 0x2E00 is about 5.57 pixels per tick.
    const KnockCase cases[] = {
        {10 * 65536, 0, 0x590B2, 0},
        {0, -3 * 65536, 0, -0x590B2},
        {0x7FFF0000, 0, 0x590B2, 0}, // saturates on the way without wrapping
    };
    for (const KnockCase& c : cases) {
        const Velocity v = KnockVelocity(c.vx, c.vy);
        EXPECT_NEAR(v.x, c.expectX, 8) << c.vx;
        EXPECT_NEAR(v.y, c.expectY, 8) << c.vy;
    }
    // Fixed-point helpers: a 3-4-5 triangle gives exactly 5, and division by zero gives the
    // largest int32.
    EXPECT_EQ(FixHypot(3 * 65536, 4 * 65536), 5 * 65536);
    EXPECT_EQ(FixDivSaturating(65536, 0), 0x7FFFFFFF);
}

} // namespace
