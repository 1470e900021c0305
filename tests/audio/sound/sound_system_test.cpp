/*
 * Tests for InstallSoundWithFallback, driven by a fake installer that records each (digital, MIDI)
 * pair and fails until a chosen attempt. Attempts run in this order: autodetect both, then
 * autodetect digital with no MIDI, then no drivers. `chosen` receives the index of the attempt
 * that worked. ERR_GENERAL comes back only when every attempt fails.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "audio/sound/sound_system.h"

namespace {

// Installs successfully from the attempt with this index on.
struct FakeInstaller {
    int succeedFrom;
    std::vector<std::pair<int, int>> attempts;

    int operator()(int digi, int midi)
    {
        attempts.emplace_back(digi, midi);
        // Attempts count from 0, so a succeedFrom of 1 fails the first attempt and passes the
        // second.
        return static_cast<int>(attempts.size()) - 1 >= succeedFrom ? 0 : -1;
    }
};

TEST(SoundSystem, AWorkingAutodetectionIsTheOnlyAttempt)
{
    FakeInstaller fake{0, {}};
    int chosen = -1;
    // std::ref lets the function record into `fake` itself, so the attempts can be checked
    // afterwards.
    EXPECT_EQ(InstallSoundWithFallback(std::ref(fake), &chosen), RESULT_OK);
    EXPECT_EQ(chosen, 0);
    ASSERT_EQ(fake.attempts.size(), 1u);
    EXPECT_EQ(fake.attempts[0], std::make_pair(DIGI_AUTODETECT, MIDI_AUTODETECT));
}

TEST(SoundSystem, PatchesWithoutADigitalDeviceFallBackToNoMidi)
{
    FakeInstaller fake{1, {}};
    int chosen = -1;
    EXPECT_EQ(InstallSoundWithFallback(std::ref(fake), &chosen), RESULT_OK);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(fake.attempts.back(), std::make_pair(DIGI_AUTODETECT, MIDI_NONE));
}

TEST(SoundSystem, NoDeviceAtAllEndsWithNoDrivers)
{
    FakeInstaller fake{2, {}};
    EXPECT_EQ(InstallSoundWithFallback(std::ref(fake), nullptr), RESULT_OK);
    EXPECT_EQ(fake.attempts.back(), std::make_pair(DIGI_NONE, MIDI_NONE));
}

TEST(SoundSystem, OnlyWhenEvenNoDriversFailsIsItAnError)
{
    FakeInstaller fake{99, {}};
    int count = 0;
    // SoundDriverChoices gives the number of choices; with every attempt failing, each choice is
    // tried once.
    SoundDriverChoices(&count);
    EXPECT_EQ(InstallSoundWithFallback(std::ref(fake), nullptr), ERR_GENERAL);
    EXPECT_EQ(static_cast<int>(fake.attempts.size()), count);
}

} // namespace
