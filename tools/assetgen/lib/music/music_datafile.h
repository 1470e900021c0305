#pragma once

// cpmusic.dat: the six tunes, written in assets/music/tune<n>.txt.

#include <filesystem>
#include <vector>

#include "tools/assetgen/lib/datafile_object.h"
#include "tools/assetgen/lib/music/tune_notation.h"

namespace assetgen {

constexpr int kTuneCount = 6;

std::vector<Tune> loadTunes(const std::filesystem::path& assetsDir);
std::vector<DatafileObject> buildMusicDatafile(const std::vector<Tune>& tunes);
// Each tune as <dir>/tune<n>.mid, for listening and for pat2dat to pick the
// instruments the patch set needs.
void writeTuneMidiFiles(const std::vector<Tune>& tunes, const std::filesystem::path& dir);

}  // namespace assetgen
