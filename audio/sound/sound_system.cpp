/*
 * Installs the library's sound system by trying a fixed list of driver pairs in order until one
 * install call returns 0. The fallback loop takes the install call as a function, so it can run
 * without the real library. A flag shared by install, remove and query records whether an install
 * succeeded.
 */
#include "audio/sound/sound_system.h"

#include <allegro.h>
#include <iterator>

namespace {

const SoundDriverChoice kChoices[] = {
    {DIGI_AUTODETECT, MIDI_AUTODETECT},
    {DIGI_AUTODETECT, MIDI_NONE},
    {DIGI_NONE, MIDI_NONE},
};

bool gInstalled = false;

} // namespace

const SoundDriverChoice* SoundDriverChoices(int* count)
{
    if (count) *count = static_cast<int>(std::size(kChoices));
    return kChoices;
}

ResultCode InstallSoundWithFallback(const SoundInstaller& install, int* chosen)
{
    for (std::size_t i = 0; i < std::size(kChoices); ++i) {
        if (install(kChoices[i].digi, kChoices[i].midi) == 0) {
            if (chosen) *chosen = static_cast<int>(i);
            return RESULT_OK;
        }
    }
    return ERR_GENERAL;
}

ResultCode InstallSoundSystem()
{
    if (gInstalled) return RESULT_OK;
    const ResultCode result = InstallSoundWithFallback(
        [](int digi, int midi) { return install_sound(digi, midi, nullptr); }, nullptr);
    // A failed attempt leaves the flag clear, so RemoveSoundSystem skips remove_sound and the next
    // call tries every choice again.
    gInstalled = result == RESULT_OK;
    return result;
}

void RemoveSoundSystem()
{
    if (!gInstalled) return;
    remove_sound();
    gInstalled = false;
}

bool SoundSystemInstalled() { return gInstalled; }
