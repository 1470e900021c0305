/*
 * Checks the object and effect pools and how new sprites start. A level whose pool size is 256
 * holds 256 objects and 64 effects; a full pool refuses a new object without touching counters, a
 * freed slot is handed out again before any unused one, and removing twice counts once. Further
 * tests check where a new object starts on its path, where effects sit against an owner's frame or
 * their square, and when knocked-off fowl falling under gravity are removed.
 */
#include "tests/simulation/game_test_util.h"

#include <vector>

#include "simulation/effects/effect_pool.h"
#include "simulation/effects/effect_update.h"
#include "simulation/sprites/sprite_animation.h"

namespace {

class ObjectPools : public GameTest {};

// Four squares in a row, with a pool small enough to fill in a test.
Level SmallPoolLevel()
{
    Level level = PipeRow(4);
    level.spritePoolSize = 256;
    return level;
}

GameObject* NewChicken(GameState& game, int x = 1, std::uint32_t steps = 64)
{
    return createObject(game, kChicken, x, 0, 0, TileAt(game, x, 0), DirLeft, steps);
}

TEST_F(ObjectPools, PoolOf256HoldsAtMost256ObjectsAnd64Effects)
{
    auto game = StartGame(SmallPoolLevel());
    ASSERT_TRUE(game);
    int created = 0;
    // Of 300 attempts only 256 succeed, one for each slot.
    for (int i = 0; i < 300; ++i) created += NewChicken(*game) != nullptr;
    EXPECT_EQ(created, 256);
    EXPECT_EQ(game->objects.count, 256u);

    int effects = 0;
    for (int i = 0; i < 100; ++i)
        effects += createEffect(*game, kEffectSuperPickup, 1, 0, nullptr, false, {}, DirDown, 0) != nullptr;
    EXPECT_EQ(effects, 64);
    EXPECT_EQ(game->effects.count, 64u);
}

TEST_F(ObjectPools, AFullPoolChangesNothing)
{
    auto game = StartGame(SmallPoolLevel());
    for (int i = 0; i < 256; ++i) ASSERT_TRUE(NewChicken(*game));
    // Snapshot taken so the failed creation can be shown to leave the release counter alone.
    const StatusCounters before = game->counters;
    EXPECT_EQ(NewChicken(*game), nullptr);
    EXPECT_EQ(game->objects.count, 256u);
    EXPECT_EQ(counterGet(game->counters, ChickenSide, kChickensToRelease),
              counterGet(before, ChickenSide, kChickensToRelease));
}

TEST_F(ObjectPools, RemovedSlotIsTakenByTheNextObject)
{
    auto game = StartGame(SmallPoolLevel());
    std::vector<GameObject*> objects;
    for (int i = 0; i < 5; ++i) objects.push_back(NewChicken(*game));
    removeObject(game->objects, *objects[2]);
    EXPECT_FALSE(objects[2]->inUse());
    EXPECT_EQ(objects[2]->activity, Free);
    EXPECT_EQ(game->objects.count, 4u);
    // Removal also takes the object off every square list.
    EXPECT_EQ(ListedCount(*game, *objects[2]), 0);
    // Freed slot 2 is handed out first, and the next object takes slot 5, the first never used.
    EXPECT_EQ(NewChicken(*game), objects[2]);
    EXPECT_EQ(NewChicken(*game), &game->objects.slots[5]);
}

TEST_F(ObjectPools, RemovingTwiceCountsOnce)
{
    auto game = StartGame(SmallPoolLevel());
    GameObject* a = NewChicken(*game);
    NewChicken(*game);
    removeObject(game->objects, *a);
    // The second removal finds the slot already free and does not lower the count again.
    removeObject(game->objects, *a);
    EXPECT_EQ(game->objects.count, 1u);
}

TEST_F(ObjectPools, RemovedSlotIsTakenByTheNextEffect)
{
    auto game = StartGame(SmallPoolLevel());
    EffectSprite* first = createEffect(*game, kEffectSuperPickup, 1, 0, nullptr, false, {}, DirDown, 0);
    EffectSprite* second = createEffect(*game, kEffectSuperPickup, 1, 0, nullptr, false, {}, DirDown, 0);
    removeEffect(game->effects, *first);
    EXPECT_EQ(game->effects.count, 1u);
    // An effect of a different kind still lands in the freed slot.
    EXPECT_EQ(createEffect(*game, kEffectBombWick, 1, 0, nullptr, false, {}, DirDown, 0), first);
    EXPECT_NE(first, second);
}

TEST_F(ObjectPools, ObjectStartsOnThePathOfItsEntry)
{
    auto game = StartGame(SmallPoolLevel());
    GameObject* chicken = NewChicken(*game, 1, 0);
    ASSERT_TRUE(chicken);
    EXPECT_EQ(chicken->activity, Moving);
    EXPECT_EQ(chicken->phase, PhaseNormal);
    // Entry side DirLeft means the chicken heads right.
    EXPECT_EQ(chicken->heading, DirRight);
    EXPECT_EQ(chicken->direction, DirRight);
    // Positions are 16.16 fixed point: 32 pixels is the left edge of square 1, the side it entered
    // by.
    EXPECT_EQ(PathPointX(*chicken), 32 * 65536);
    EXPECT_EQ(PathPointY(*chicken), kEdgeMiddle);
    EXPECT_EQ(chicken->frameCountdown, static_cast<std::int32_t>(settings::apdchickenwalk.ticksPerFrame));
    // No current square is set until the object first moves.
    EXPECT_EQ(chicken->currentSquare, nullptr);
}

TEST_F(ObjectPools, ObjectStartingMidSquareHasPassedTheCentreMarker)
{
    Level level = NewTestLevel(3, 1);
    Place(level, 1, 0, kFirstCounter); // a left/right tile with a centre path
    auto game = StartGame(level);
    GameObject* egg = createObject(*game, kDuckEgg, 1, 0, 0, TileAt(*game, 1, 0), DirLeft, 64);
    ASSERT_TRUE(egg);
    EXPECT_EQ(egg->pathStep, 64u);
    // 63 steps of a quarter pixel: the marker took no step.
    EXPECT_EQ(PathPointX(*egg), 32 * 65536 + 63 * 0x4000);
}

TEST_F(ObjectPools, NoPathNoObject)
{
    auto game = StartGame(SmallPoolLevel());
    // A left/right pipe has no path from the top, x = 9 is outside the four-square level, and
    // kNoKind is no object; each attempt fails.
    EXPECT_EQ(createObject(*game, kChicken, 1, 0, 0, TileAt(*game, 1, 0), DirUp, 0), nullptr);
    EXPECT_EQ(createObject(*game, kChicken, 9, 0, 0, TileAt(*game, 1, 0), DirLeft, 0), nullptr);
    EXPECT_EQ(createObject(*game, kNoKind, 1, 0, 0, TileAt(*game, 1, 0), DirLeft, 0), nullptr);
    EXPECT_EQ(game->objects.count, 0u);
}

// Placement lines an effect up with its owner's frame.
struct PlacementCase {
    const char* name;
    std::uint32_t placement;
    int column; // 0 flush left, 1 centred, 2 flush right
    int row;    // 0 flush top, 1 centred, 2 flush bottom
};

class EffectPlacement : public GameTest, public testing::WithParamInterface<PlacementCase> {};

TEST_P(EffectPlacement, FollowsTheOwnersSides)
{
    const PlacementCase& c = GetParam();
    auto game = StartGame(SmallPoolLevel());
    GameObject* owner = NewChicken(*game);
    EffectSprite* effect =
        createEffect(*game, kEffectChickenFeathers, 1, 0, owner, true, {}, DirDown, c.placement);
    ASSERT_TRUE(effect);
    // Spare room is the owner's frame size minus the effect's, in 16.16; a column or row of 0, 1
    // or 2 takes none, half or all of it, so 8 spare pixels put a centred effect 4 pixels in.
    const Fixed spareX = (owner->frameWidth - effect->width()) * 65536;
    const Fixed spareY = (owner->frameHeight - effect->height()) * 65536;
    EXPECT_EQ(effect->x - owner->x, spareX * c.column / 2) << c.name;
    EXPECT_EQ(effect->y - owner->y, spareY * c.row / 2) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Placements, EffectPlacement,
    testing::Values(PlacementCase{"under the feet", kPlaceUnderFeet, 1, 2},
                    PlacementCase{"left", 1u << DirLeft, 0, 1}, PlacementCase{"right", 1u << DirRight, 2, 1},
                    PlacementCase{"up", 1u << DirUp, 1, 0}, PlacementCase{"down", 1u << DirDown, 1, 2},
                    PlacementCase{"up-left", 1u << DirUpLeft, 0, 0},
                    PlacementCase{"down-right", 1u << DirDownRight, 2, 2},
                    PlacementCase{"no side", 0, 1, 1}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::to_string(info.index); });

TEST_F(ObjectPools, UnattachedEffectIsCentredOnItsSquare)
{
    auto game = StartGame(SmallPoolLevel());
    // 32 x 32 pickup, 24 x 24 superfowl pickup, 10 x 9 blown-up egg.
    EffectSprite* big = createEffect(*game, kEffectExtraTimeChicken, 2, 0, nullptr, false, {}, DirDown, 0);
    EffectSprite* odd = createEffect(*game, kEffectFirstBlownUp + 2, 2, 0, nullptr, false, {0x10000, -0x10000},
                                     DirDown, 0);
    ASSERT_TRUE(big && odd);
    // The 32 by 32 pickup fills square 2 exactly, starting at pixel 64 plus the half-pixel 0x8000
    // every placement adds.
    EXPECT_EQ(big->x, 64 * 65536 + 0x8000);
    EXPECT_EQ(big->y, 0x8000);
    // The 10 by 9 egg sits 16 - 5 pixels in along both axes, plus the half pixel, then moves by
    // its given offset of one pixel right and one up.
    EXPECT_EQ(odd->x, (64 + 16 - 5) * 65536 + 0x8000 + 0x10000);
    EXPECT_EQ(odd->y, (16 - 5) * 65536 + 0x8000 - 0x10000);
}

// A knocked-off fowl falls while any of it could still be on the board.
struct FlightCase {
    int top;
    bool kept;
};

class KnockedFlying : public GameTest, public testing::WithParamInterface<FlightCase> {};

TEST_P(KnockedFlying, LeavesOnlyWhenClearOfTheLevel)
{
    auto game = StartGame(SmallPoolLevel()); // 4 x 1 squares: 128 x 32 pixels
    EffectSprite* flying = createEffect(*game, kEffectChickenFlying, 1, 0, nullptr, false, {}, DirDown, 0);
    ASSERT_TRUE(flying);
    // 40 pixels lies inside the 128-pixel width, so only the vertical edges are tested.
    flying->x = 40 * 65536;
    flying->y = GetParam().top * 65536;
    // With no starting speed, one tick only adds gravity to vy.
    flying->vy = 0;
    advanceEffect(*game, *flying);
    EXPECT_EQ(flying->inUse(), GetParam().kept) << GetParam().top;
    if (flying->inUse()) {
        EXPECT_EQ(flying->vy, settings::gravity);
    }
}

// The cases bracket each edge of the 32-pixel height one pixel apart: tops 32 and -15 stay, while
// 33 and -16 are removed.
INSTANTIATE_TEST_SUITE_P(Boundary, KnockedFlying,
                         testing::Values(FlightCase{32, true}, FlightCase{33, false}, FlightCase{-15, true},
                                         FlightCase{-16, false}),
                         [](const testing::TestParamInfo<FlightCase>& info) { return std::to_string(info.index); });

TEST_F(ObjectPools, KnockedFlyingFallsFasterEachTick)
{
    auto game = StartGame(SmallPoolLevel());
    EffectSprite* flying = createEffect(*game, kEffectChickenFlying + 1, 1, 0, nullptr, false, {}, DirDown, 0);
    flying->vx = 0x10000;
    const Fixed x0 = flying->x;
    const Fixed y0 = flying->y;
    advanceEffect(*game, *flying);
    advanceEffect(*game, *flying);
    // x moves by vx on each of the two ticks, while y has gained only one gravity step.
    EXPECT_EQ(flying->x, x0 + 2 * 0x10000);
    EXPECT_EQ(flying->y, y0 + settings::gravity);
    // Two ticks are not enough to change the animation frame.
    EXPECT_EQ(flying->frame, 0u);
}

} // namespace
