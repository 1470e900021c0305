// The credits: they roll, the wheel turns them back, they wrap, they calm.
#include <allegro.h>
#include <gtest/gtest.h>

#include <set>

#include "screens/frontend/credits_screen.h"
#include "tests/screens/frontend/front_fixture.h"

namespace {

// One credits line is 0x100000 units of scroll. At 0x10000 units a pixel that is 16 pixels, so 40
// lines wrap at 0x2800000.
constexpr int kLines = 40;
constexpr std::int32_t kLength = kLines * 0x100000;

TEST(CreditsWave, RollsAQuarterPixelATick)
{
    CreditsWave wave;
    AdvanceCreditsWave(wave, 1, 0, false, kLines);
    // 0x4000 is a quarter of the 0x10000 units in one pixel.
    EXPECT_EQ(wave.scroll, 0x4000);
    AdvanceCreditsWave(wave, 3, 0, false, kLines);
    EXPECT_EQ(wave.scroll, 4 * 0x4000);
}

TEST(CreditsWave, TheWheelTurnedBackRollsBackPastTheFirstLineToTheLast)
{
    CreditsWave wave;
    AdvanceCreditsWave(wave, 1, -1, false, kLines);
    // The speed per tick is (1 + 8 × wheel) × 0x4000. A wheel of -1 gives -7 × 0x4000 = -0x1C000,
    // and going below zero wraps to the end of the text.
    EXPECT_EQ(wave.scroll, kLength - 0x1C000); // 1.75 pixels back
    AdvanceCreditsWave(wave, 1, 2, false, kLines);
    // A wheel of 2 adds 17 × 0x4000, which passes the end and wraps back by one whole length.
    EXPECT_EQ(wave.scroll, kLength - 0x1C000 + 17 * 0x4000 - kLength);
}

TEST(CreditsWave, ALongStallOrAFastWheelStaysWithinTheText)
{
    struct Case {
        int ticks, wheel;
    };
    // These products overflow 32 bits. For example, 1000000 ticks × 0x4000 is far past the int32
    // range. The expected value is therefore worked out in long long, with a second modulo to
    // bring negative remainders into range.
    for (const Case c : {Case{1000000, 0}, Case{1, 100000}, Case{3, -90000}, Case{50000, -7}}) {
        CreditsWave wave;
        AdvanceCreditsWave(wave, c.ticks, c.wheel, false, kLines);
        EXPECT_GE(wave.scroll, 0) << c.ticks << " " << c.wheel;
        EXPECT_LT(wave.scroll, kLength) << c.ticks << " " << c.wheel;
        const long long expected =
            ((static_cast<long long>(c.ticks) * (1 + 8LL * c.wheel) * 0x4000) % kLength + kLength) % kLength;
        EXPECT_EQ(wave.scroll, expected);
    }
}

// The calm factor is full at 0x10000. Holding the middle button brings it down to 8192, an eighth,
// in 112 ticks and holds it there. After release it takes another 112 ticks to come back to full.
TEST(CreditsWave, TheMiddleButtonCalmsTheWavesToAnEighthIn112TicksAndTheyGrowBack)
{
    CreditsWave wave;
    AdvanceCreditsWave(wave, 111, 0, true, kLines);
    EXPECT_GT(wave.calm, 8192);
    AdvanceCreditsWave(wave, 1, 0, true, kLines);
    EXPECT_EQ(wave.calm, 8192);
    AdvanceCreditsWave(wave, 50, 0, true, kLines);
    EXPECT_EQ(wave.calm, 8192);
    AdvanceCreditsWave(wave, 112, 0, false, kLines);
    EXPECT_EQ(wave.calm, 0x10000);
}

TEST(CreditsText, TheBuildIsWrittenOverItsFieldsAndATextWithoutAWholeLineIsRefused)
{
    std::string out;
    // The text is 34 × 20 = 680 characters. The version is written at 527 and "LINUX version" at
    // 620, and no characters are added or removed.
    const std::string text(34 * 20, '.');
    ASSERT_EQ(PrepareCreditsText(text.data(), text.size(), &out), RESULT_OK);
    EXPECT_EQ(out.substr(527, 7), "0.3.0.0");
    EXPECT_EQ(out.substr(620, 13), "LINUX version");
    EXPECT_EQ(out.size(), text.size());

    const std::string shortText(632, '.');
    // 632 characters cannot hold "LINUX version" at 620, which needs 633. The text is then left
    // exactly as it was.
    ASSERT_EQ(PrepareCreditsText(shortText.data(), shortText.size(), &out), RESULT_OK);
    EXPECT_EQ(out, shortText);

    // Nine characters, or no text at all, is refused as too short to hold a line.
    EXPECT_EQ(PrepareCreditsText("too short", 9, &out), ERR_GENERAL);
    EXPECT_EQ(PrepareCreditsText(nullptr, 0, &out), ERR_GENERAL);
}

class CreditsScreenTest : public FrontFixture {
protected:
    CreditsScreenTest() { StartAll(); }
};

TEST_F(CreditsScreenTest, TheCreditsRollWhileShownAndGoOnWhereTheyWereLeft)
{
    script = [this](long now) { input.keys[KEY_SPACE] = During(now, 2000); };
    EXPECT_EQ(RunCreditsScreen(), RESULT_OK);
    const std::int32_t after = CreditsWaveState().scroll;
    // About two seconds at a quarter pixel a tick.
    EXPECT_GT(after, 100 * 0x4000);
    EXPECT_LT(after, 140 * 0x4000);
    // The screen may have set its palette already or only scheduled it, so either one is accepted.
    EXPECT_EQ(CurrentPalette() == PaletteFrontSecond || ScheduledPalette() == PaletteFrontSecond, true);

    script = [this](long now) { input.keys[KEY_SPACE] = During(now, 3000); };
    EXPECT_EQ(RunCreditsScreen(), RESULT_OK);
    // The second run starts from the scroll the first run left, not from zero.
    EXPECT_GT(CreditsWaveState().scroll, after + 40 * 0x4000);
}

TEST_F(CreditsScreenTest, TheLettersAreDrawnInTheRunningInkOverTheBackground)
{
    script = [this](long now) { input.keys[KEY_ESC] = During(now, 500); };
    EXPECT_EQ(RunCreditsScreen(), RESULT_OK);
    // The fake text is all x: ink of many rows' colours lies over the band.
    std::set<int> colours;
    BITMAP* shown = presenter_.ShownPage();
    // Only the band between x 16 and 624 is sampled. The border columns keep the background's
    // colour 3, which comes from the fake datafile's credits picture.
    for (int y = 0; y < 480; ++y)
        for (int x = 16; x < 624; ++x) colours.insert(getpixel(shown, x, y));
    EXPECT_GT(colours.size(), 100u);
    EXPECT_EQ(getpixel(shown, 2, 2), 3); // the background's border column
}

} // namespace
