/*
 * Tests how objects animate: the drawn direction picked from a step's motion, hotspots taken from
 * the sprite offset settings, frame timing, kind changes and the fight cloud. Positions are 16.16
 * fixed point, so 0x8000 is half a pixel. Tests that change settings must then build sprites with
 * BuildSyntheticSprites and pass them in through the setup, because the change only takes effect
 * in sprites built after it.
 */
#include "tests/simulation/game_test_util.h"

#include "simulation/sprites/sprite_animation.h"
#include "simulation/sprites/synthetic_sprites.h"

namespace {

// dx and dy are the motion over the given number of steps, and drawn is the direction expected
// from DrawnDirectionOf.
struct DirectionCase {
    const char* name;
    Fixed dx;
    Fixed dy;
    int steps;
    Direction drawn;
};

// No motion, motion too small to count (-1) and zero steps all fall back to DirDown.
class DrawnDirection : public GameTest, public testing::WithParamInterface<DirectionCase> {};

TEST_P(DrawnDirection, FollowsTheMotion)
{
    const DirectionCase& c = GetParam();
    EXPECT_EQ(DrawnDirectionOf(c.dx, c.dy, c.steps), c.drawn) << c.name;
}

// With the default threshold 12, fowl at 2 steps shift by 13, eggs at 4 by 14.
INSTANTIATE_TEST_SUITE_P(
    Moves, DrawnDirection,
    testing::Values(DirectionCase{"chicken walking right", 0x8000, 0, 2, DirRight},
                    DirectionCase{"duck standing still", 0, 0, 2, DirDown},
                    DirectionCase{"chicken walking left", -0x8000, 0, 2, DirLeft},
                    DirectionCase{"a hair to the left reads as still", -1, 0, 2, DirDown},
                    DirectionCase{"walking up", 0, -0x8000, 2, DirUp},
                    DirectionCase{"walking down", 0, 0x8000, 2, DirDown},
                    DirectionCase{"up-right", 0x5A82, -0x5A82, 2, DirUpRight},
                    DirectionCase{"down-left", -0x5A82, 0x5A82, 2, DirDownLeft},
                    DirectionCase{"egg rolling up-left", -0xB504, -0xB504, 4, DirUpLeft},
                    DirectionCase{"mostly right, slightly down", 0x8000, 0x1000, 2, DirRight},
                    DirectionCase{"frozen", 0, 0, 0, DirDown}),
    [](const testing::TestParamInfo<DirectionCase>& info) { return std::to_string(info.index); });

class SpriteAnimation : public GameTest {};

// The old position is half a pixel to the left, so the first call sees a move right. The second
// call sees no move and faces the chicken down. Neither call may shift the path point, even though
// the frame width changes with the view.
TEST_F(SpriteAnimation, ChangingDirectionKeepsThePathPoint)
{
    auto game = StartGame(PipeRow(3));
    GameObject* chicken = createObject(*game, kChicken, 1, 0, 0, TileAt(*game, 1, 0), DirLeft, 10);
    const Fixed px = PathPointX(*chicken);
    const Fixed py = PathPointY(*chicken);
    const Fixed oldX = px - 0x8000;
    chooseDirection(*chicken, oldX, py, 2);
    EXPECT_EQ(chicken->direction, DirRight);
    chooseDirection(*chicken, px, py, 2);
    EXPECT_EQ(chicken->direction, DirDown);
    EXPECT_EQ(PathPointX(*chicken), px);
    EXPECT_EQ(PathPointY(*chicken), py);
    EXPECT_EQ(chicken->frameWidth, 10) << "the front view is narrower";
    // pixelX stays the integer part of the 16.16 x.
    EXPECT_EQ(chicken->pixelX, chicken->x >> 16);
}

// Each hotspot is the offset setting less half a pixel: offset 7 gives 6.5 (0x68000) and offset 5
// gives 4.5 (0x48000).
TEST_F(SpriteAnimation, HotspotsComeFromTheOffsetSettingsLessHalfAPixel)
{
    const SpriteData& sprites = SyntheticSprites();
    EXPECT_EQ(sprites.kinds[kChicken].hotspotX[DirRight], 0x68000); // offset 7
    EXPECT_EQ(sprites.kinds[kChicken].hotspotY[DirRight], 0x48000); // offset 5
    EXPECT_EQ(sprites.kinds[kDuckEgg].hotspotX[DirUpLeft], 0x38000);
    EXPECT_EQ(sprites.kinds[kSuperDuck].hotspotX[DirUp], 0x48000);
}

// The LD setting {1, 2} feeds up-right, giving hotspot x 1 − 0.5 = 0x8000. The RU setting {3, 4}
// feeds down-left, giving hotspot y 4 − 0.5 = 0x38000.
TEST_F(SpriteAnimation, DiagonalsTakeTheirHotspotsFromTheSwappedKeys)
{
    settings::spriteoffsets[OffsetChicken][OffsetLD] = {1, 2};
    settings::spriteoffsets[OffsetChicken][OffsetRU] = {3, 4};
    SpriteData sprites;
    ASSERT_EQ(BuildSyntheticSprites(&sprites), RESULT_OK);
    EXPECT_EQ(sprites.kinds[kChicken].hotspotX[DirUpRight], 0x8000);
    EXPECT_EQ(sprites.kinds[kChicken].hotspotY[DirDownLeft], 0x38000);
}

// Frames each last their ticks, the last wraps round to the first.
struct TimingCase {
    // frames is how many frames the walk has, and ticks is how many calls to advanceFrame each one
    // lasts.
    std::uint32_t frames;
    std::uint32_t ticks;
};

class FrameTiming : public GameTest, public testing::WithParamInterface<TimingCase> {};

// Runs two full cycles and expects frame (step / ticks) % frames. With {12, 4}, step 50 gives 12 %
// 12 = 0, the wrap back to the first frame. {1, 18} must stay on frame 0, and {4, 1} must step on
// every call.
TEST_P(FrameTiming, EachFrameShowsForItsTicks)
{
    settings::apdchickenwalk = {GetParam().frames, GetParam().ticks};
    SpriteData sprites;
    ASSERT_EQ(BuildSyntheticSprites(&sprites), RESULT_OK);
    GameSetup setup = HeadlessSetup();
    // sprites is declared before game, so it outlives the game that points at it.
    setup.sprites = &sprites;
    auto game = StartGame(PipeRow(3), setup);
    GameObject* chicken = createObject(*game, kChicken, 1, 0, 0, TileAt(*game, 1, 0), DirLeft, 0);
    std::vector<std::uint32_t> shown;
    for (std::uint32_t step = 0; step < GetParam().frames * GetParam().ticks * 2; ++step) {
        shown.push_back(chicken->frame);
        advanceFrame(*chicken);
    }
    for (std::size_t step = 0; step < shown.size(); ++step)
        EXPECT_EQ(shown[step], (step / GetParam().ticks) % GetParam().frames) << step;
}

INSTANTIATE_TEST_SUITE_P(Settings, FrameTiming,
                         testing::Values(TimingCase{1, 18}, TimingCase{12, 4}, TimingCase{4, 1}),
                         [](const testing::TestParamInfo<TimingCase>& info) { return std::to_string(info.index); });

// With super chicken offset R set to {2, 9}, the new hotspot x is 1.5 pixels, so x must move to
// the path point less 0x18000 while the path point itself stays put.
TEST_F(SpriteAnimation, ChangingKindKeepsThePathPointAndAValidFrame)
{
    settings::spriteoffsets[OffsetSuperchicken][OffsetR] = {2, 9};
    SpriteData sprites;
    ASSERT_EQ(BuildSyntheticSprites(&sprites), RESULT_OK);
    GameSetup setup = HeadlessSetup();
    setup.sprites = &sprites;
    auto game = StartGame(PipeRow(3), setup);
    GameObject* chicken = createObject(*game, kChicken, 1, 0, 0, TileAt(*game, 1, 0), DirLeft, 20);
    // Frame 11 is set high so that the kind change must bring it within the new kind's frame
    // count.
    chicken->frame = 11;
    const Fixed px = PathPointX(*chicken);
    const Fixed py = PathPointY(*chicken);
    setObjectKind(*chicken, kSuperChicken, sprites);
    EXPECT_EQ(chicken->kind, kSuperChicken);
    EXPECT_EQ(chicken->animation, &sprites.kinds[kSuperChicken]);
    EXPECT_EQ(PathPointX(*chicken), px);
    EXPECT_EQ(PathPointY(*chicken), py);
    EXPECT_EQ(chicken->x, px - 0x18000);
    EXPECT_LT(chicken->frame, sprites.kinds[kSuperChicken].frameCount);
}

// startFightCloud restarts at frame 0. After exactly apdfightcloud.ticksPerFrame advances the
// cloud shows frame 1, whatever the duck's walk timing is.
TEST_F(SpriteAnimation, FightCloudStepsByItsOwnTiming)
{
    auto game = StartGame(PipeRow(3));
    GameObject* duck = createObject(*game, kDuck, 1, 0, 0, TileAt(*game, 1, 0), DirLeft, 0);
    duck->frame = 5;
    startFightCloud(*duck, game->sprites);
    EXPECT_EQ(duck->frame, 0u);
    for (std::uint32_t i = 0; i < settings::apdfightcloud.ticksPerFrame; ++i) advanceFightCloud(*duck, game->sprites);
    EXPECT_EQ(duck->frame, 1u);
}

} // namespace
