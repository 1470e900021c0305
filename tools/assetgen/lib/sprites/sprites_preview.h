#pragma once

#include <filesystem>

namespace assetgen {

// Reads a built cpsprite.dat and cpglobal.dat (palette, font, boards) with
// Allegro and writes sprites.png into outputDir: every picture cut into its
// frames, at 1x and at 3x, on the level's wooden boards, and a strip of the
// fowl walking along a pipe, radioactive ones included. Allegro must be
// installed.
void writeSpriteDocsPicture(const std::filesystem::path& spriteDatafile, const std::filesystem::path& globalDatafile,
                            const std::filesystem::path& outputDir);

}  // namespace assetgen
