#pragma once

// cpsfx.dat: the 41 sound-effect samples, synthesised in code. The game's
// sound slots refer to them by position.

#include <filesystem>
#include <string>
#include <vector>

#include "tools/assetgen/lib/datafile_object.h"

namespace assetgen {

constexpr int kSfxSampleCount = 41;

struct SfxSample {
    std::string name;  // the object's NAME
    Sample sample;
};

// The samples in object order; the same every time.
std::vector<SfxSample> synthesiseSoundEffects();

std::vector<DatafileObject> buildSfxDatafile(const std::vector<SfxSample>& samples);

// Each sample as <dir>/<nn>_<name>.wav, for listening and measuring.
void writeSfxWavs(const std::vector<SfxSample>& samples, const std::filesystem::path& dir);

}  // namespace assetgen
