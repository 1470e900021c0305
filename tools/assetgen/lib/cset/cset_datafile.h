#pragma once

#include <filesystem>
#include <vector>

#include "tools/assetgen/lib/datafile_object.h"

namespace assetgen {

// The objects of cpcset.dat: one 8-bit bitmap per picture, named as in
// csetLayout().
std::vector<DatafileObject> buildCsetDatafile(const std::filesystem::path& assetsDir);

// Reads a built cpcset.dat and cpglobal.dat with Allegro and writes
// cset-panel.png into outputDir: the panel at 1x, at 2x with every control
// outlined and numbered in list order, the menu faces, the carried pictures
// and the Test strips.
void writeCsetDocsPicture(const std::filesystem::path& csetDatafile, const std::filesystem::path& globalDatafile,
                          const std::filesystem::path& outputDir);

}  // namespace assetgen
