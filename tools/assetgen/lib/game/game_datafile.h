#pragma once

#include <filesystem>
#include <vector>

#include "tools/assetgen/lib/datafile_object.h"

namespace assetgen {

// The objects of cpgame.dat: one 8-bit bitmap per picture, named as in
// gameLayout().
std::vector<DatafileObject> buildGameDatafile(const std::filesystem::path& assetsDir);

// Reads a built cpgame.dat and cpglobal.dat with Allegro and writes
// game-panel.png into outputDir: the panel as the game lays it out, twice
// its size with every part named, and the three looks of each control.
void writeGameDocsPicture(const std::filesystem::path& gameDatafile, const std::filesystem::path& globalDatafile,
                          const std::filesystem::path& outputDir);

}  // namespace assetgen
