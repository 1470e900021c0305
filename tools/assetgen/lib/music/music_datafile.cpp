/*
 * Loads the numbered tune files from the assets directory and turns each parsed tune into a MIDI
 * datafile object or a standalone .mid file. Both go through tuneToMidi, so the two outputs carry
 * the same tracks.
 */
#include "tools/assetgen/lib/music/music_datafile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/assetgen/lib/music/midi_writer.h"
#include "tools/assetgen/lib/output_file.h"

namespace assetgen {

namespace {

std::string readText(const std::filesystem::path& path)
{
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

std::vector<Tune> loadTunes(const std::filesystem::path& assetsDir)
{
    std::vector<Tune> tunes;
    // Files run from tune0.txt to tune5.txt; a missing file or a parse error throws, naming the
    // path.
    for (int n = 0; n < kTuneCount; ++n) {
        const std::filesystem::path path = assetsDir / "music" / ("tune" + std::to_string(n) + ".txt");
        tunes.push_back(parseTune(readText(path), path.string()));
    }
    return tunes;
}

std::vector<DatafileObject> buildMusicDatafile(const std::vector<Tune>& tunes)
{
    std::vector<DatafileObject> objects;
    // Object names follow the tune's position: TUNE_0, TUNE_1, and so on.
    for (std::size_t n = 0; n < tunes.size(); ++n)
        objects.push_back(midiObject("TUNE_" + std::to_string(n), tuneToMidi(tunes[n])));
    return objects;
}

void writeTuneMidiFiles(const std::vector<Tune>& tunes, const std::filesystem::path& dir)
{
    std::filesystem::create_directories(dir);
    for (std::size_t n = 0; n < tunes.size(); ++n) {
        const std::vector<std::uint8_t> bytes = standardMidiFile(tuneToMidi(tunes[n]));
        const std::filesystem::path path = dir / ("tune" + std::to_string(n) + ".mid");
        writeOutputFile(path, std::string(bytes.begin(), bytes.end()));
    }
}

}  // namespace assetgen
