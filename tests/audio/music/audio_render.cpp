// Plays the game's tunes and sound effects through the game's own audio code
// and whatever sound driver the library finds, for listening checks (see
// render_audio.sh, which points the library at a file instead of a card).
//
//   coopla_audio_render GAME_DIR tune N SECONDS [SPEED]
//   coopla_audio_render GAME_DIR sfx

#include <allegro.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "ground/errors/error_registry.h"
#include "ground/settings/settings.h"
#include "audio/music/music.h"
#include "audio/sound/sound_effects.h"
#include "audio/sound/sound_slots.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s GAME_DIR tune N SECONDS [SPEED] | GAME_DIR sfx\n", argv[0]);
        return 2;
    }
    if (install_allegro(SYSTEM_AUTODETECT, &errno, atexit) != 0 || install_timer() != 0) return 1;
    InitErrorRegistry();
    if (chdir(argv[1]) != 0) return 1;
    ResetSettingsToDefaults();
    if (InitSound() != RESULT_OK || InitMusic() != RESULT_OK) return 1;
    std::printf("digital driver: %s\nMIDI driver: %s\n", digi_driver ? digi_driver->name : "none",
                midi_driver ? midi_driver->name : "none");
    const std::string what = argv[2];
    int status = 0;
    if (what == "tune" && argc >= 5) {
        const int tune = std::atoi(argv[3]);
        if (!PlayTune(tune)) status = 1;
        SetTempoForSpeed(argc >= 6 ? std::atoi(argv[5]) : 60);
        std::printf("tune %d at %d beats per minute\n", tune, MusicTempo());
        rest(static_cast<unsigned>(std::atoi(argv[4]) * 1000));
        StopMusic();
    } else if (what == "sfx") {
        for (int slot = 0; slot < kSoundSlotCount; ++slot) {
            if (!PlaySoundAt(slot, 320, 240)) status = 1;
            rest(700);
        }
    } else {
        status = 2;
    }
    ShutdownMusic();
    ShutdownSound();
    return status;
}
