/*
 * Brings up the sound side at start-up: copies the configured slot parameters, installs the
 * library's sound system when either effects or music are on, and with effects on loads the
 * effects datafile and points each slot at its sample. Playing looks up the slot, places the sound
 * by position and hands it to the library. Shutdown clears the slot pointers before freeing the
 * datafile.
 */
#include "audio/sound/sound_effects.h"

#include <algorithm>
#include <allegro.h>

#include "ground/files/loaders.h"
#include "ground/settings/settings.h"
#include "audio/sound/sound_position.h"
#include "audio/sound/sound_slots.h"
#include "audio/sound/sound_system.h"

namespace {

DATAFILE* gSoundData = nullptr;

// A datafile with fewer objects, or other objects, leaves those slots silent.
SAMPLE* SampleObject(DATAFILE* data, int index)
{
    for (int i = 0; i <= index; ++i)
        if (data[i].type == DAT_END) return nullptr;
    if (data[index].type != DAT_SAMPLE) return nullptr;
    return static_cast<SAMPLE*>(data[index].dat);
}

void ClearSlotSamples()
{
    for (int slot = 0; slot < kSoundSlotCount; ++slot) FindSoundSlot(slot)->sample = nullptr;
}

} // namespace

ResultCode InitSound()
{
    // Slot parameters are filled even with sound off, so GetSoundParameters reports the settings
    // either way.
    ApplySoundSettings();
    if (!settings::enablesoundeffects && !settings::enablemusic) return RESULT_OK;
    ResultCode result = InstallSoundSystem();
    if (Failed(result)) return result;
    if (!settings::enablesoundeffects) return RESULT_OK;

    result = LoadDatafile("datfiles/cpsfx.dat", &gSoundData);
    if (Failed(result)) return result;
    for (int slot = 0; slot < kSoundSlotCount; ++slot)
        FindSoundSlot(slot)->sample = SampleObject(gSoundData, SlotSampleObject(slot));
    return RESULT_OK;
}

void ShutdownSound()
{
    if (settings::enablesoundeffects && gSoundData) {
        // The slots are cleared first so that none keeps a pointer into the freed datafile.
        ClearSlotSamples();
        FreeDatafile(gSoundData);
        gSoundData = nullptr;
    }
    if (settings::enablesoundeffects || settings::enablemusic) RemoveSoundSystem();
}

bool PlaySoundAt(int slot, int x, int y)
{
    if (!settings::enablesoundeffects) return true;
    const SoundSlot* s = FindSoundSlot(slot);
    if (!s || !s->sample) return false;
    const SoundPlacement placed = PlaceSound(s->volume, x, y);
    const int volume = std::clamp(placed.volume, 0, 255);
    // A frequency below 1 is raised to 1; a negative voice number from the library means no voice
    // was free and gives false.
    return play_sample(s->sample, volume, placed.pan, std::max(s->frequency, 1), 0) >= 0;
}

void StopAllSounds()
{
    if (!settings::enablesoundeffects) return;
    for (int slot = 0; slot < kSoundSlotCount; ++slot) {
        const SoundSlot* s = FindSoundSlot(slot);
        if (s->sample) stop_sample(s->sample);
    }
}
