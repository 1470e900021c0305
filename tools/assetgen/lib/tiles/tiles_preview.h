#pragma once

#include <filesystem>

namespace assetgen {

// Reads the built cptiles.dat, cptanim.dat and cpglobal.dat with Allegro and
// writes into outputDir:
// - tiles.png: every object of cptiles.dat with its number at 1x and 2x on
//   the level's boards, and the incubator faces of cptanim.dat;
// - tiles-recoloured.png: each kind of tile in each of its colour schemes,
//   recoloured through the game's colour-remap map, the pictures the game
//   lays over special squares, and two small levels laid out by hand.
void writeTileDocsPictures(const std::filesystem::path& tileDatafile, const std::filesystem::path& animationDatafile,
                           const std::filesystem::path& globalDatafile, const std::filesystem::path& outputDir);

}  // namespace assetgen
