/*
 * Holds the parameters of the 52 sound-effect slots in a file-level array, maps each slot to an
 * object index of the effects datafile, and fills the parameters from the settings. Slot numbers
 * outside the range give null, -1 or zeros.
 */
#include "audio/sound/sound_slots.h"

#include <array>

namespace {

// Slot n plays object kSlotSample[n]; repeated entries make several slots share one sample.
constexpr std::array<int, kSoundSlotCount> kSlotSample = {
    0,  1,  13, 2,  14, 3,  4,  5,  6,  7,  7,  8,  8,  8,  9,  10, 11, 11, 11, 12, 16, 12, 15, 15, 15, 17,
    18, 18, 19, 20, 21, 22, 23, 24, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 35, 36, 37, 38, 39, 40,
};

std::array<SoundSlot, kSoundSlotCount> gSlots{};

} // namespace

int SlotSampleObject(int slot)
{
    if (slot < 0 || slot >= kSoundSlotCount) return -1;
    return kSlotSample[static_cast<std::size_t>(slot)];
}

SoundSlot* FindSoundSlot(int slot)
{
    if (slot < 0 || slot >= kSoundSlotCount) return nullptr;
    return &gSlots[static_cast<std::size_t>(slot)];
}

void SetSoundParameters(int slot, int volume, int frequency, int spare)
{
    SoundSlot* s = FindSoundSlot(slot);
    // An unknown slot is ignored.
    if (!s) return;
    s->volume = volume;
    s->frequency = frequency;
    s->spare = spare;
}

SoundSettings GetSoundParameters(int slot)
{
    const SoundSlot* s = FindSoundSlot(slot);
    // An unknown slot reads as all zeros rather than failing.
    if (!s) return SoundSettings{0, 0, 0};
    return SoundSettings{s->volume, s->frequency, s->spare};
}

void ApplySoundSettings()
{
    for (int slot = 0; slot < kSoundSlotCount; ++slot) {
        const SoundSettings& p = settings::soundeffectsettings[slot];
        SetSoundParameters(slot, p.volume, p.frequency, p.spare);
    }
}
