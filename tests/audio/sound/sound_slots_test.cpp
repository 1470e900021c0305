/*
 * Tests for the sound slot table. Every slot plays a sample that exists and every sample is played
 * by some slot. The tests also check a slot's built-in parameters, a setting overriding a single
 * slot's parameters, and that slot numbers outside the table read as absent and ignore writes.
 */
#include <gtest/gtest.h>

#include "ground/settings/settings.h"
#include "audio/sound/sound_slots.h"

namespace {

class SoundSlotsTest : public testing::Test {
protected:
    void SetUp() override { ResetSettingsToDefaults(); }
    void TearDown() override
    {
        // ApplySoundSettings runs again after the reset, so a slot override made by one test does
        // not carry into later tests.
        ResetSettingsToDefaults();
        ApplySoundSettings();
    }
};

TEST_F(SoundSlotsTest, EverySampleIsPlayedBySomeSlotAndNoSlotPointsPastThem)
{
    // Each sample seen through any slot is marked, so an unused sample fails the second loop.
    bool used[kSoundSampleCount] = {};
    for (int slot = 0; slot < kSoundSlotCount; ++slot) {
        const int sample = SlotSampleObject(slot);
        ASSERT_GE(sample, 0) << "slot " << slot;
        ASSERT_LT(sample, kSoundSampleCount) << "slot " << slot;
        used[sample] = true;
    }
    for (int sample = 0; sample < kSoundSampleCount; ++sample) EXPECT_TRUE(used[sample]) << "sample " << sample;
}

TEST_F(SoundSlotsTest, TheExitDingIsTheSpacewarpSampleAtOneAndAHalfTimesItsRate)
{
    ApplySoundSettings();
    // Slots 21 and 19 share sample 12; 1500 is one and a half times a rate of 1000.
    EXPECT_EQ(SlotSampleObject(21), 12);
    EXPECT_EQ(SlotSampleObject(19), 12);
    EXPECT_EQ(GetSoundParameters(21).frequency, 1500);
}

TEST_F(SoundSlotsTest, SettingsOverrideTheBuiltInParametersOfOneSlot)
{
    // Only slot 12 is overridden; slot 13 keeps its built-in 59, 1300 and 5.
    settings::soundeffectsettings[12] = SoundSettings{200, 800, 7};
    ApplySoundSettings();
    const SoundSettings overridden = GetSoundParameters(12);
    EXPECT_EQ(overridden.volume, 200);
    EXPECT_EQ(overridden.frequency, 800);
    EXPECT_EQ(overridden.spare, 7);
    const SoundSettings neighbour = GetSoundParameters(13);
    EXPECT_EQ(neighbour.volume, 59);
    EXPECT_EQ(neighbour.frequency, 1300);
    EXPECT_EQ(neighbour.spare, 5);
}

TEST_F(SoundSlotsTest, SlotsOutsideTheTableDoNotExist)
{
    EXPECT_EQ(SlotSampleObject(-1), -1);
    EXPECT_EQ(SlotSampleObject(kSoundSlotCount), -1);
    EXPECT_EQ(FindSoundSlot(kSoundSlotCount), nullptr);
    // The write is dropped, and a read past the table gives zero parameters.
    SetSoundParameters(kSoundSlotCount, 1, 2, 3); // ignored, not written past the table
    EXPECT_EQ(GetSoundParameters(kSoundSlotCount).volume, 0);
}

} // namespace
