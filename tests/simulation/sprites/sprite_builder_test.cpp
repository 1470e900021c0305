/*
 * Tests BuildSpriteData, which cuts 8-bit Allegro pictures into frame strips with pixel masks for
 * each kind, direction and effect. The SpritePictures fixture fills every one of the
 * sprite_objects::kCount slots with a blank picture. A test replaces the slots it cares about,
 * changes the frame settings and calls Build. Rows paints each row in a colour of its own, so the
 * top-left pixel of a frame shows which source row the frame starts on. The fixture owns every
 * bitmap it makes and destroys them in TearDown.
 */
#include "tests/simulation/game_test_util.h"

#include <allegro.h>
#include <vector>

#include "simulation/sprites/sprite_builder.h"
#include "simulation/sprites/sprite_layout.h"
#include "simulation/sprites/synthetic_sprites.h"

namespace {

// A full set of sprite pictures in memory: every object a small blank
// picture unless a test gives it another.
class SpritePictures : public GameTest {
protected:
    // Each slot defaults to a blank picture 16 wide and 16 * 32 tall.
    void SetUp() override
    {
        GameTest::SetUp();
        for (int i = 0; i < sprite_objects::kCount; ++i) pictures.push_back(Make(16, 16 * 32));
    }
    void TearDown() override
    {
        // The built data is released first, while the pictures it was cut from still exist.
        sprites.reset();
        for (BITMAP* picture : owned) destroy_bitmap(picture);
        GameTest::TearDown();
    }

    // The picture is 8-bit and cleared to colour 0. It goes on owned for TearDown, while pictures
    // only points at it, so a slot can be replaced or nulled without leaking the bitmap.
    BITMAP* Make(int width, int height)
    {
        BITMAP* picture = create_bitmap_ex(8, width, height);
        clear_to_color(picture, 0);
        owned.push_back(picture);
        return picture;
    }

    // Each row painted in its own colour (row + 1), so frames tell where they came from.
    BITMAP* Rows(int width, int height)
    {
        BITMAP* picture = Make(width, height);
        // Row y gets colour y + 1, so even row 0 differs from the blank colour 0.
        for (int y = 0; y < height; ++y) hline(picture, 0, y, width - 1, y + 1);
        return picture;
    }

    // Each call starts from a fresh SpriteData, so a second Build in one test is not affected by
    // the first.
    ResultCode Build()
    {
        sprites = std::make_unique<SpriteData>();
        return BuildSpriteData(pictures, sprites.get());
    }

    // Slots in sprite_objects order, as BuildSpriteData reads them.
    std::vector<BITMAP*> pictures;
    // Every bitmap made by Make, destroyed once in TearDown.
    std::vector<BITMAP*> owned;
    std::unique_ptr<SpriteData> sprites;
};

// pictureHeight is the source height, frames is the setting, and frameHeight is the expected
// height of each slice.
struct CutCase {
    int pictureHeight;
    std::uint32_t frames;
    int frameHeight;
};

class FrameCutting : public SpritePictures, public testing::WithParamInterface<CutCase> {};

// frameHeight is pictureHeight / frames rounded down: 96 / 12 = 8, 100 / 12 = 8 with four rows
// left unused, 11 / 1 = 11 and 7 / 3 = 2. Frame f starts at row f * frameHeight, so with height 8,
// frame 2 starts at row 16 and shows colour 17.
TEST_P(FrameCutting, FramesAreEqualSlicesFromTheTop)
{
    const CutCase& c = GetParam();
    settings::apdchickenwalk = {c.frames, 4};
    // kFowl + DirRight is the chicken's right-facing slot.
    pictures[sprite_objects::kFowl + DirRight] = Rows(14, c.pictureHeight);
    ASSERT_EQ(Build(), RESULT_OK);
    const FrameStrip& strip = *sprites->kinds[kChicken].directions[DirRight];
    ASSERT_EQ(strip.frames.size(), c.frames);
    EXPECT_EQ(strip.height, c.frameHeight);
    EXPECT_EQ(strip.width, 14);
    for (std::size_t f = 0; f < strip.frames.size(); ++f) {
        BITMAP* frame = strip.frames[f].picture;
        EXPECT_EQ(frame->h, c.frameHeight);
        EXPECT_EQ(getpixel(frame, 0, 0), static_cast<int>(f) * c.frameHeight + 1) << "frame " << f;
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, FrameCutting,
                         testing::Values(CutCase{96, 12, 8}, CutCase{100, 12, 8}, CutCase{11, 1, 11},
                                         CutCase{7, 3, 2}),
                         [](const testing::TestParamInfo<CutCase>& info) { return std::to_string(info.index); });

TEST_F(SpritePictures, MasksHoldTheFramesOpaquePixels)
{
    settings::apdduckwalk = {2, 4};
    BITMAP* picture = Make(5, 8);
    putpixel(picture, 0, 0, 7);
    putpixel(picture, 4, 3, 200);
    putpixel(picture, 2, 5, 1);
    // This is the duck's up-facing slot, two direction blocks past the chicken's.
    pictures[sprite_objects::kFowl + 2 * kDirectionCount + DirUp] = picture;
    ASSERT_EQ(Build(), RESULT_OK);
    const FrameStrip& strip = *sprites->kinds[kDuck].directions[DirUp];
    ASSERT_EQ(strip.frames.size(), 2u);
    const PixelMask& first = *strip.frames[0].mask;
    const PixelMask& second = *strip.frames[1].mask;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(first.get(x, y), (x == 0 && y == 0) || (x == 4 && y == 3)) << x << "," << y;
            EXPECT_EQ(second.get(x, y), x == 2 && y == 1) << x << "," << y;
        }
}

TEST_F(SpritePictures, RadioactiveKindsAreRecolouredCopiesSharingTheMasks)
{
    // The picture has 12 frames of 11 rows, and 161 is put on the top row of each frame so every
    // frame can be checked.
    BITMAP* picture = Make(14, 11 * 12);
    for (int f = 0; f < 12; ++f) putpixel(picture, 3, f * 11, 161); // a cream feather
    putpixel(picture, 5, 0, 142);                                    // outline
    pictures[sprite_objects::kFowl + DirRight] = picture;
    ASSERT_EQ(Build(), RESULT_OK);
    const FrameStrip& plain = *sprites->kinds[kChicken].directions[DirRight];
    const FrameStrip& glowing = *sprites->kinds[kRadioactiveChicken].directions[DirRight];
    // The radioactive strip has pictures of its own but must share the plain strip's masks by
    // pointer. Colour 161 becomes 121 in frames 0 and 1 and 120 in frames 2 and 3, and so on,
    // while the outline colour and the hotspots stay as they are.
    ASSERT_EQ(glowing.frames.size(), plain.frames.size());
    for (std::size_t f = 0; f < plain.frames.size(); ++f) {
        EXPECT_EQ(glowing.frames[f].mask, plain.frames[f].mask);
        EXPECT_NE(glowing.frames[f].picture, plain.frames[f].picture);
        EXPECT_EQ(getpixel(plain.frames[f].picture, 3, 0), 161);
        // Every other pair of frames glows a shade lighter (towards 120).
        EXPECT_EQ(getpixel(glowing.frames[f].picture, 3, 0), (f / 2) % 2 ? 120 : 121) << f;
    }
    EXPECT_EQ(getpixel(glowing.frames[0].picture, 5, 0), 142);
    EXPECT_EQ(sprites->kinds[kRadioactiveChicken].hotspotX, sprites->kinds[kChicken].hotspotX);
    EXPECT_EQ(sprites->kinds[kRadioactiveChicken].kind, kRadioactiveChicken);
}

TEST_F(SpritePictures, SplitPicturesGiveEachKindItsPart)
{
    // One bomb picture of 50 rows holds five 10-row frames. The wick takes the first three (rows
    // 0, 10, 20) and the explosion the next two (rows 30 and 40), which Rows colours 31 and 41.
    settings::apdbombexplosionwick = {3, 1};
    settings::apdbombexplosion = {2, 1};
    pictures[sprite_objects::kBomb] = Rows(4, 50); // 5 frames of 10 rows
    ASSERT_EQ(Build(), RESULT_OK);
    const FrameStrip& wick = *sprites->effects[kEffectBombWick].directions[DirDown];
    const FrameStrip& explosion = *sprites->effects[kEffectBombExplosion].directions[DirUp];
    ASSERT_EQ(wick.frames.size(), 3u);
    ASSERT_EQ(explosion.frames.size(), 2u);
    EXPECT_EQ(getpixel(wick.frames[2].picture, 0, 0), 21);
    EXPECT_EQ(getpixel(explosion.frames[0].picture, 0, 0), 31);
    EXPECT_EQ(getpixel(explosion.frames[1].picture, 0, 0), 41);
}

TEST_F(SpritePictures, BlownUpStagesFollowEachOtherDownThePicture)
{
    // The duck's stages have 1, 2, 1 and 10 frames, so they start at frames 0, 1, 3 and 4, which
    // are rows 0, 14, 42 and 56. Effects are indexed by stage in steps of kBlownUpGroupCount, then
    // by kind.
    pictures[sprite_objects::kBlownUp + 1] = Rows(16, 14 * 14); // the duck: 1 + 2 + 1 + 10 frames
    ASSERT_EQ(Build(), RESULT_OK);
    const int firstRows[4] = {0, 14, 42, 56};
    for (int stage = 0; stage < 4; ++stage) {
        const FrameStrip& strip =
            *sprites->effects[static_cast<std::size_t>(kEffectFirstBlownUp + 1 + stage * kBlownUpGroupCount)]
                 .directions[DirDown];
        EXPECT_EQ(getpixel(strip.frames[0].picture, 0, 0), firstRows[stage] + 1) << stage;
    }
}

// A zero frame count or tick count is raised to 1 so that a strip always has a frame to show.
TEST_F(SpritePictures, SettingsOfNoFramesOrNoTicksStillAnimate)
{
    settings::apdchickenwalk = {0, 0};
    settings::apdsuperpickup = {0, 0};
    ASSERT_EQ(Build(), RESULT_OK);
    EXPECT_EQ(sprites->kinds[kChicken].frameCount, 1u);
    EXPECT_EQ(sprites->kinds[kChicken].ticksPerFrame, 1u);
    EXPECT_EQ(sprites->effects[kEffectSuperPickup].frameCount, 1u);
}

// Eighty parts cannot fit in 30 rows. The last frame must still start inside the picture; colour
// 30 is row 29, the last row.
TEST_F(SpritePictures, MorePartsThanRowsStayInsideThePicture)
{
    settings::apdbombexplosionwick = {40, 1};
    settings::apdbombexplosion = {40, 1};
    pictures[sprite_objects::kBomb] = Rows(4, 30);
    ASSERT_EQ(Build(), RESULT_OK);
    const FrameStrip& explosion = *sprites->effects[kEffectBombExplosion].directions[DirDown];
    EXPECT_EQ(explosion.frames.size(), 40u);
    EXPECT_EQ(getpixel(explosion.frames.back().picture, 0, 0), 30);
}

// A null slot is refused, and so is a list one entry short.
TEST_F(SpritePictures, AMissingPictureIsRefused)
{
    pictures[sprite_objects::kDestroyed] = nullptr;
    EXPECT_EQ(Build(), ERR_SANITY);
    pictures.pop_back();
    EXPECT_EQ(Build(), ERR_SANITY);
}

TEST_F(SpritePictures, ADatafileOfPicturesIsTakenByPosition)
{
    // kCount bitmap entries, in slot order, followed by a DAT_END entry that ends the list.
    std::vector<DATAFILE> datafile(sprite_objects::kCount + 1);
    for (int i = 0; i < sprite_objects::kCount; ++i)
        datafile[static_cast<std::size_t>(i)] = DATAFILE{pictures[static_cast<std::size_t>(i)], DAT_BITMAP, 0, nullptr};
    datafile.back() = DATAFILE{nullptr, DAT_END, 0, nullptr};
    sprites = std::make_unique<SpriteData>();
    EXPECT_EQ(BuildSpriteDataFromDatafile(datafile.data(), sprites.get()), RESULT_OK);
    // The destroyed strip comes from the fixture's default blank picture, which is 16 wide.
    EXPECT_EQ(sprites->destroyed->frames[0].picture->w, 16);

    // Ending the list early at entry 40 leaves slots without pictures, which is refused.
    datafile[40] = DATAFILE{nullptr, DAT_END, 0, nullptr};
    SpriteData shortOne;
    EXPECT_EQ(BuildSpriteDataFromDatafile(datafile.data(), &shortOne), ERR_SANITY);
}

TEST(SyntheticSpriteSet, HasTheDocumentedFrameSizes)
{
    // Reset first so the sizes checked are those of the default settings.
    ResetSettingsToDefaults();
    SpriteData sprites;
    ASSERT_EQ(BuildSyntheticSprites(&sprites), RESULT_OK);
    EXPECT_EQ(sprites.kinds[kChicken].directions[DirLeft]->width, 14);
    EXPECT_EQ(sprites.kinds[kChicken].directions[DirUpLeft]->width, 12);
    EXPECT_EQ(sprites.kinds[kSuperDuck].directions[DirDown]->height, 11);
    EXPECT_EQ(sprites.kinds[kFirstChickenEgg + 2].directions[DirDown]->width, 8);
    EXPECT_EQ(sprites.kinds[kChicken].directions[DirLeft]->frames.size(), 12u);
    EXPECT_EQ(sprites.fightCloud->frames.size(), settings::apdfightcloud.frames);
    EXPECT_EQ(sprites.effects[kEffectFirstBlownUp].directions[DirDown]->height, 14);
    EXPECT_EQ(sprites.effects[kEffectMinimumSpeedPickup].directions[DirDown]->width, 32);
    // The synthetic duck is an ellipse: the centre pixel is set and the corner is clear.
    const PixelMask& mask = *sprites.kinds[kDuck].directions[DirRight]->frames[0].mask;
    EXPECT_TRUE(mask.get(7, 5));
    EXPECT_FALSE(mask.get(0, 0)) << "an ellipse, not the whole frame";
}

} // namespace
