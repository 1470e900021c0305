/*
 * Tests how effect sprites advance each display tick in a headless game on a row of four pipes.
 * The cases cover a bomb wick that becomes an explosion and blows its owner up, a blown-up effect
 * passing through four stages, pickups gliding onto their owner, redraw marking, and frames that
 * depend on direction. SetUp installs a blowUp rule that counts its calls and removes the object,
 * then places a chicken owner on square (1, 0).
 */
#include "tests/simulation/game_test_util.h"

#include "simulation/effects/effect_pool.h"
#include "simulation/effects/effect_update.h"
#include "simulation/sprites/sprite_animation.h"

namespace {

class EffectUpdate : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        GameSetup setup = HeadlessSetup();
        // The lambda captures nothing, so it counts through the static member blownUp, which is
        // zeroed for each test just below.
        setup.rules.blowUp = [](GameState& game, GameObject& object) {
            ++blownUp;
            removeObject(game.objects, object);
        };
        blownUp = 0;
        game = StartGame(PipeRow(4), setup);
        owner = createObject(*game, kChicken, 1, 0, 0, TileAt(*game, 1, 0), DirLeft, 64);
    }

    // Display ticks until the effect is gone (or the limit).
    int TicksToEnd(EffectSprite& effect, int limit = 10000)
    {
        int ticks = 0;
        // The limit stops an effect that never ends; in that case the result equals the limit.
        while (effect.inUse() && ticks < limit) {
            advanceEffect(*game, effect);
            ++ticks;
        }
        return ticks;
    }

    static inline int blownUp = 0;
    std::unique_ptr<GameState> game;
    GameObject* owner = nullptr;
};

TEST_F(EffectUpdate, WickBurnsDownThenExplodesAndBlowsTheOwnerUp)
{
    EffectSprite* wick = createEffect(*game, kEffectBombWick, 1, 0, owner, false, {}, DirDown, 0);
    // The wick lasts frames × ticksPerFrame ticks, so the loop stops one tick short: with 4 frames
    // of 3 ticks it advances 11 times.
    const std::uint32_t wickTicks = settings::apdbombexplosionwick.frames * settings::apdbombexplosionwick.ticksPerFrame;
    for (std::uint32_t i = 1; i < wickTicks; ++i) advanceEffect(*game, *wick);
    EXPECT_EQ(wick->kind, kEffectBombWick);
    EXPECT_EQ(blownUp, 0);
    // The wick's last tick turns the same sprite into an explosion at frame 0 and blows the owner
    // up once. The explosion then runs its full animation without a second blow-up.
    advanceEffect(*game, *wick);
    EXPECT_EQ(wick->kind, kEffectBombExplosion);
    EXPECT_EQ(wick->state, EffectExplosion);
    EXPECT_EQ(wick->frame, 0u);
    EXPECT_EQ(blownUp, 1);
    EXPECT_EQ(TicksToEnd(*wick),
              static_cast<int>(settings::apdbombexplosion.frames * settings::apdbombexplosion.ticksPerFrame));
    EXPECT_EQ(blownUp, 1);
}

TEST_F(EffectUpdate, WickWhoseOwnerIsGoneBlowsNothingUp)
{
    EffectSprite* wick = createEffect(*game, kEffectBombWick, 1, 0, owner, false, {}, DirDown, 0);
    removeObject(game->objects, *owner);
    // Someone else takes the slot: still not the wick's owner.
    createObject(*game, kDuck, 2, 0, 0, TileAt(*game, 2, 0), DirLeft, 64);
    TicksToEnd(*wick);
    EXPECT_EQ(blownUp, 0);
}

TEST_F(EffectUpdate, BlownUpRunsThroughItsFourStages)
{
    using namespace settings;
    EffectSprite* effect = createEffect(*game, kEffectFirstBlownUp + 1, 1, 0, owner, true, {}, DirDown, kPlaceUnderFeet);
    ASSERT_EQ(effect->state, EffectBlownUp);
    const AnimParams stages[4] = {apdduckexplodedbeingblownup, apdduckexplodedcovering,
                                  apdduckexplodedwaitingtodisintegrate, apdduckexplodeddisintegrating};
    for (int stage = 0; stage < 4; ++stage) {
        // Each stage moves the kind on by kBlownUpGroupCount and the state by one, so stage 2 is
        // kEffectFirstBlownUp + 1 + 2 × kBlownUpGroupCount.
        EXPECT_EQ(effect->kind, kEffectFirstBlownUp + 1 + stage * kBlownUpGroupCount) << stage;
        EXPECT_EQ(effect->state, EffectBlownUp + stage);
        const int ticks = static_cast<int>(stages[stage].frames * stages[stage].ticksPerFrame);
        for (int i = 0; i < ticks; ++i) {
            // Checked before every tick, so an effect that ends before all its stages are done
            // fails here.
            ASSERT_TRUE(effect->inUse());
            advanceEffect(*game, *effect);
        }
    }
    // After the fourth stage's last tick the sprite is released and the pool holds no effects.
    EXPECT_FALSE(effect->inUse());
    EXPECT_EQ(game->effects.count, 0u);
}

TEST_F(EffectUpdate, PickupGlidesOntoItsOwner)
{
    EffectSprite* pickup = createEffect(*game, kEffectSuperPickup, 3, 0, owner, false, {}, DirDown, 0);
    const auto distance = [&] {
        // Positions are 16.16 fixed point, 65536 per pixel. A 32-pixel sprite aims 16 pixels
        // (1048576 units) left of the owner's path point, which centres it on that point.
        const Fixed targetX = PathPointX(*owner) - pickup->width() * 65536 / 2;
        return std::abs(targetX - pickup->x);
    };
    Fixed before = distance();
    ASSERT_GT(before, 0);
    for (int i = 0; i < 10; ++i) {
        advanceEffect(*game, *pickup);
        EXPECT_LT(distance(), before);
        before = distance();
    }
}

TEST_F(EffectUpdate, PickupWhoseOwnerIsGoneStaysPut)
{
    EffectSprite* pickup = createEffect(*game, kEffectRadioactivePickup, 3, 0, owner, false, {}, DirDown, 0);
    removeObject(game->objects, *owner);
    const Fixed x = pickup->x;
    advanceEffect(*game, *pickup);
    EXPECT_EQ(pickup->x, x);
    // One tick was already spent above, hence the + 1 against the full animation length.
    EXPECT_EQ(TicksToEnd(*pickup) + 1, static_cast<int>(settings::apdradioactivepickup.frames *
                                                        settings::apdradioactivepickup.ticksPerFrame));
}

TEST_F(EffectUpdate, EffectsMarkTheSquaresTheyPassForRedraw)
{
    // 32 pixels wide, half a square to the right of square 1's middle.
    EffectSprite* effect =
        createEffect(*game, kEffectExtraTimeChicken, 1, 0, nullptr, false, {16 * 65536, 0}, DirDown, 0);
    // The flags are cleared first, so only marks from this single advance are counted.
    for (RunningSquare& square : game->squares) square.dirty = false;
    advanceEffects(*game);
    // Squares 0 and 3 stay clean: only the squares under the sprite are marked.
    EXPECT_FALSE(game->squareAt(0, 0)->dirty);
    EXPECT_TRUE(game->squareAt(1, 0)->dirty);
    EXPECT_TRUE(game->squareAt(2, 0)->dirty);
    EXPECT_FALSE(game->squareAt(3, 0)->dirty);
    EXPECT_TRUE(effect->inUse());
}

TEST_F(EffectUpdate, PerDirectionKindsTakeTheirDirectionsFrames)
{
    EffectSprite* left = createEffect(*game, kEffectChickenFeatherBurst, 1, 0, owner, true, {}, DirLeft, 0);
    EffectSprite* right = createEffect(*game, kEffectChickenFeatherBurst, 1, 0, owner, true, {}, DirRight, 0);
    EffectSprite* single1 = createEffect(*game, kEffectSuperPickup, 1, 0, owner, true, {}, DirLeft, 0);
    EffectSprite* single2 = createEffect(*game, kEffectSuperPickup, 1, 0, owner, true, {}, DirRight, 0);
    // Feather bursts take a separate frame set for each direction, while a super pickup uses the
    // same frames whichever way it faces.
    EXPECT_NE(left->frames, right->frames);
    EXPECT_EQ(single1->frames, single2->frames);
}

} // namespace
