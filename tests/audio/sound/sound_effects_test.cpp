/*
 * Tests for the sound-effect layer, each starting and ending with the default settings. With both
 * sound options off, InitSound installs nothing yet succeeds and playing reports success.
 * InitSound copies each slot's settings into its parameters. A slot with no loaded sample, or a
 * slot number outside the table, finds no voice.
 */
#include <gtest/gtest.h>

#include "ground/settings/settings.h"
#include "audio/sound/sound_effects.h"
#include "audio/sound/sound_slots.h"

namespace {

class SoundEffectsTest : public testing::Test {
protected:
    void SetUp() override { ResetSettingsToDefaults(); }
    void TearDown() override { ResetSettingsToDefaults(); }
};

TEST_F(SoundEffectsTest, WithBothSoundSettingsOffNothingIsInstalledAndPlayingSucceeds)
{
    settings::enablesoundeffects = 0;
    settings::enablemusic = 0;
    ASSERT_EQ(InitSound(), RESULT_OK);
    // Disabled sound counts as a successful play, so callers need no special case for it.
    EXPECT_TRUE(PlaySoundAt(21, 320, 240));
    StopAllSounds();
    ShutdownSound();
}

TEST_F(SoundEffectsTest, InitTakesTheSlotParametersFromTheSettings)
{
    settings::enablesoundeffects = 0;
    settings::enablemusic = 0;
    // The settings are volume, frequency and spare, in that order; the frequency read back is 20.
    settings::soundeffectsettings[30] = SoundSettings{10, 20, 30};
    ASSERT_EQ(InitSound(), RESULT_OK);
    EXPECT_EQ(GetSoundParameters(30).frequency, 20);
    ShutdownSound();
}

TEST_F(SoundEffectsTest, ASlotWithoutASampleFindsNoVoice)
{
    // Sound effects on, but nothing loaded: the slot has no sample.
    EXPECT_FALSE(PlaySoundAt(0, 320, 240));
    // Slot numbers just below and just past the table are refused.
    EXPECT_FALSE(PlaySoundAt(-1, 320, 240));
    EXPECT_FALSE(PlaySoundAt(kSoundSlotCount, 320, 240));
}

} // namespace
