#pragma once

#include <filesystem>
#include <vector>

#include "tools/assetgen/lib/datafile_object.h"

namespace assetgen {

enum class Packing {
    Packed,    // whole file LZSS-compressed by the packfile layer
    Unpacked,  // plain, still marked so that load_datafile recognises it
};

// Writes an Allegro 4 datafile, safely (see output_file.h). Allegro must be
// installed (see AllegroSession). Throws on failure.
void writeDatafile(const std::filesystem::path& path, const std::vector<DatafileObject>& objects,
                   Packing packing = Packing::Packed);

}  // namespace assetgen
