/*
 * Tests for the music player. Each test starts and ends with the default settings. With music
 * switched off, initialising and playing succeed, yet no tune becomes current and the tempo and
 * pitch calls are harmless. Tunes that were never loaded are refused. LevelTune returns either the
 * override or a level tune mapped into tunes 1 to 5.
 */
#include <gtest/gtest.h>

#include "ground/settings/settings.h"
#include "audio/music/music.h"

namespace {

class MusicPlayerTest : public testing::Test {
protected:
    void SetUp() override { ResetSettingsToDefaults(); }
    void TearDown() override { ResetSettingsToDefaults(); }
};

TEST_F(MusicPlayerTest, WithMusicOffNothingLoadsAndPlayingIsATrueNoOp)
{
    // Disabled music still counts as success, so callers never treat it as a failure.
    settings::enablemusic = 0;
    ASSERT_EQ(InitMusic(), RESULT_OK);
    EXPECT_TRUE(PlayTune(kTitleTune));
    EXPECT_EQ(CurrentTune(), -1);
    SetTempoForSpeed(95);
    DriftPitch(3);
    StopMusic();
    EXPECT_EQ(CurrentTune(), -1);
    ShutdownMusic();
}

TEST_F(MusicPlayerTest, ATuneThatWasNeverLoadedIsRefused)
{
    // InitMusic is not called here, so tune 1 is refused even though it is in range, and so are
    // both out-of-range numbers.
    EXPECT_FALSE(PlayTune(1));
    EXPECT_FALSE(PlayTune(-1));
    EXPECT_FALSE(PlayTune(kTuneCount));
    EXPECT_EQ(CurrentTune(), -1);
}

struct LevelTuneCase {
    int override;
    int levelTune;
    int expected;
};

class LevelTuneTest : public testing::TestWithParam<LevelTuneCase> {
protected:
    void TearDown() override { ResetSettingsToDefaults(); }
};

TEST_P(LevelTuneTest, IsTheOverrideOrOneOfTheFiveLevelTunes)
{
    // The override is set per case; TearDown restores the default afterwards.
    settings::leveltuneoverride = GetParam().override;
    EXPECT_EQ(LevelTune(GetParam().levelTune), GetParam().expected);
}

// An override of -1 uses the level's tune mod 5 plus 1: 0→1, 4→5, 5→1, 254→5 (254 mod 5 = 4). Any
// override of 0 or more, including 0, is returned as it is.
INSTANTIATE_TEST_SUITE_P(Choices, LevelTuneTest,
                         testing::Values(LevelTuneCase{-1, 0, 1}, LevelTuneCase{-1, 4, 5}, LevelTuneCase{-1, 5, 1},
                                         LevelTuneCase{-1, 254, 5}, LevelTuneCase{3, 0, 3},
                                         LevelTuneCase{0, 7, 0}));

} // namespace
