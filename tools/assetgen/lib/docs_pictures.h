#pragma once

#include <filesystem>

namespace assetgen {

// Reads a built cpglobal.dat with Allegro and writes palette.png,
// font-main.png, font-second.png, font-number.png and boards.png into
// outputDir, drawn the way the game will draw them. Allegro must be installed.
void writeGlobalDocsPictures(const std::filesystem::path& globalDatafile, const std::filesystem::path& outputDir);

}  // namespace assetgen
