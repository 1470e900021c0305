// The 52 sound-effect slots: which sample of cpsfx.dat each plays and with
// what volume and rate. Slots share samples and differ in their parameters.
#pragma once

#include "ground/settings/settings.h"

struct SAMPLE;

constexpr int kSoundSampleCount = 41;

struct SoundSlot {
    SAMPLE* sample;  // none until the sound datafile is loaded
    int volume;      // 0-255, before the distance attenuation
    int frequency;   // thousandths of the sample's own rate
    int spare;       // kept for the settings; does not influence playing
};

// Object of cpsfx.dat that slot plays, or -1 for a slot that does not exist.
int SlotSampleObject(int slot);

// The slot, or nullptr outside 0-51.
SoundSlot* FindSoundSlot(int slot);

void SetSoundParameters(int slot, int volume, int frequency, int spare);
SoundSettings GetSoundParameters(int slot);

// Copies the per-slot settings (built-in or from coopla.ini) into the slots.
void ApplySoundSettings();
