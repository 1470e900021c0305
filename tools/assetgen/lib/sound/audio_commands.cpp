/*
 * Dispatches the generator's audio commands by matching the positional words and their count, and
 * reads named options from the map. Each recognised command runs to completion and returns 0.
 * Failures inside it surface as exceptions, such as the runtime_error from require when an option
 * is absent. Anything unmatched returns -1, so the caller can try other command sets.
 */
#include "tools/assetgen/lib/sound/audio_commands.h"

#include <stdexcept>

#include "tools/assetgen/lib/allegro_session.h"
#include "tools/assetgen/lib/datafile_writer.h"
#include "tools/assetgen/lib/music/gus_patch_index.h"
#include "tools/assetgen/lib/music/music_datafile.h"
#include "tools/assetgen/lib/sound/sfx_datafile.h"

namespace assetgen {

const char* const kAudioUsage =
    "  coopla-assetgen datafile cpsfx OUTPUT [--wav-dir DIR] [--unpacked]\n"
    "  coopla-assetgen datafile cpmusic OUTPUT --assets DIR [--midi-dir DIR] [--unpacked]\n"
    "  coopla-assetgen patch-index OUTPUT_DIR --timidity-config CFG --patch-dir DIR\n";

namespace {

// Returns a pointer into the map, or nullptr when the option was not given; the pointer is valid
// only while the map lives.
const std::string* find(const std::map<std::string, std::string>& options, const std::string& name)
{
    const auto it = options.find(name);
    return it == options.end() ? nullptr : &it->second;
}

const std::string& require(const std::map<std::string, std::string>& options, const std::string& name)
{
    const std::string* v = find(options, name);
    // For example, cpmusic without --assets throws "missing --assets".
    if (!v) throw std::runtime_error("missing " + name);
    return *v;
}

}  // namespace

int runAudioCommand(const std::vector<std::string>& positional, const std::map<std::string, std::string>& options,
                    bool unpacked)
{
    const Packing packing = unpacked ? Packing::Unpacked : Packing::Packed;
    if (positional.size() == 3 && positional[0] == "datafile" && positional[1] == "cpsfx") {
        const std::vector<SfxSample> samples = synthesiseSoundEffects();
        if (const std::string* dir = find(options, "--wav-dir")) writeSfxWavs(samples, *dir);
        // The session is opened only after synthesis and the optional WAV dump, and it ends when
        // the branch returns.
        AllegroSession allegro;
        writeDatafile(positional[2], buildSfxDatafile(samples), packing);
        return 0;
    }
    if (positional.size() == 3 && positional[0] == "datafile" && positional[1] == "cpmusic") {
        const std::vector<Tune> tunes = loadTunes(require(options, "--assets"));
        if (const std::string* dir = find(options, "--midi-dir")) writeTuneMidiFiles(tunes, *dir);
        AllegroSession allegro;
        writeDatafile(positional[2], buildMusicDatafile(tunes), packing);
        return 0;
    }
    if (positional.size() == 2 && positional[0] == "patch-index") {
        // patch-index writes no datafile, so it opens no AllegroSession.
        writeGusPatchIndex(require(options, "--timidity-config"), require(options, "--patch-dir"), positional[1]);
        return 0;
    }
    return -1;
}

}  // namespace assetgen
