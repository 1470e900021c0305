// Installing the game library's sound system. A machine without a sound
// device (a server, a build machine) still runs the game, silently.
#pragma once

#include <functional>

#include "ground/errors/result.h"

// One attempt at installing the library's sound system with the given digital
// and MIDI driver ids; returns the library's result (0 on success).
using SoundInstaller = std::function<int(int digi, int midi)>;

struct SoundDriverChoice {
    int digi;
    int midi;
};

// Tries autodetection of both drivers first. Autodetection fails outright
// when it finds the software synthesizer's patches but no digital device to
// play them on, so it then tries without MIDI, and last with no drivers at
// all. Returns the index of the choice that worked in *chosen, or
// ERR_GENERAL when none did.
ResultCode InstallSoundWithFallback(const SoundInstaller& install, int* chosen);

// The choices InstallSoundWithFallback goes through, in order.
const SoundDriverChoice* SoundDriverChoices(int* count);

// The library's sound system: InstallSoundSystem goes through the choices
// above; RemoveSoundSystem undoes it if it was installed.
ResultCode InstallSoundSystem();
void RemoveSoundSystem();
bool SoundSystemInstalled();
