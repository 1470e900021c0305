#pragma once

#include <filesystem>

#include "tools/assetgen/lib/datafile_object.h"

namespace assetgen {

// A 16-bit (or 8-bit) PCM WAV file of the sample. Throws on failure.
void writeWav(const std::filesystem::path& path, const Sample& sample);

}  // namespace assetgen
